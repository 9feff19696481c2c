#pragma once

#include "skin/core/SkinBitmaps.h"
#include "skin/ui/SkinRecord.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <unordered_map>

class QWidget;
class QWindow;

namespace skin {

// The skin engine, mSkinner: the shared bitmaps, the registry of skinned
// widgets, the event hook on each of them and the pick-up of windows that
// appear later. One per process; it lives on the user-interface thread.
class SkinEngine : public QObject {
    Q_OBJECT
public:
    static SkinEngine &instance();

    // Builds the bitmaps on first use, then skins the form and everything
    // beneath it. 1 when the form was skinned now, 0 otherwise.
    int AttachSkin(QWidget *form);

    // Skins one widget (for a container: everything beneath it, then itself).
    int SkinWindow(QWidget *widget);

    bool isInitialised() const { return m_initialised; }
    // Every skinned widget has exactly one record: the attached count.
    int attachedCount() const { return int(m_records.size()); }
    const SkinBitmaps &bitmaps() const { return m_bitmaps; }
    bool isSkinned(const QObject *widget) const;
    const SkinRecord *record(const QObject *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The hook every skinned widget's events pass through; true when the
    // widget must not see the event.
    bool SkinWndProc(QObject *watched, QEvent *event);

private:
    SkinEngine();
    void prepare(QWidget *widget, SkinRecord &record);
    void skinSubtree(QWidget *widget);
    // Drops a destroyed widget from the registry; when it was the last one,
    // the bitmaps go and the next attach starts over. 1 when the widget was
    // skinned.
    int UnskinWindow(QObject *widget);
    void ReleaseSkinBitmaps();
    void activationChanged(QWindow *now);
    void groupRefresh(QWidget *widget);
    void enteredChild(QWidget *widget);

    bool m_initialised = false;
    SkinBitmaps m_bitmaps;
    std::unordered_map<const QObject *, std::unique_ptr<SkinRecord>> m_records;
    QPointer<QWidget> m_lastActive;
};

} // namespace skin
