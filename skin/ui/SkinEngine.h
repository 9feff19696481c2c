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
// widgets, the event filter on each of them and the pick-up of windows that
// appear later. One per process; it lives on the user-interface thread.
class SkinEngine : public QObject {
    Q_OBJECT
public:
    static SkinEngine &instance();

    // Builds the bitmaps on first use, then skins the form and everything
    // beneath it. True when the form was skinned now. // AttachSkin
    bool attachSkin(QWidget *form);

    // Skins one widget (for a container: everything beneath it, then
    // itself); true when it was not skinned before. // SkinWindow
    bool skinWindow(QWidget *widget);

    bool isInitialised() const { return m_initialised; }
    // Every skinned widget has exactly one record: the attached count.
    int attachedCount() const { return int(m_records.size()); }
    const SkinBitmaps &bitmaps() const { return m_bitmaps; }
    bool isSkinned(const QObject *widget) const;
    const SkinRecord *record(const QObject *widget) const;

protected:
    // Every skinned widget's events pass through here first; true when the
    // widget must not see the event.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SkinEngine();
    void prepare(QWidget *widget, SkinRecord &record);
    void skinSubtree(QWidget *widget);
    // Drops a destroyed widget from the registry; when it was the last one,
    // the bitmaps go and the next attach starts over. True when the widget
    // was skinned. // UnskinWindow
    bool unskinWindow(QObject *widget);
    void releaseSkinBitmaps(); // ReleaseSkinBitmaps
    void activationChanged(QWindow *now);
    void groupRefresh(QWidget *widget);
    void enteredChild(QWidget *widget);

    bool m_initialised = false;
    SkinBitmaps m_bitmaps;
    std::unordered_map<const QObject *, std::unique_ptr<SkinRecord>> m_records;
    QPointer<QWidget> m_lastActive;
};

} // namespace skin
