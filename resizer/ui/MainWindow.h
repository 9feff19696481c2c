#pragma once

#include "resizer/core/PairHistory.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <atomic>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace resizer {

class ClickLabel;
class DragPicture;

// The resizer's main window, GLpXYzl: choose pictures and a scale, start a
// batch, and page through before/after previews of everything converted
// since start.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    float scaleFactor() const { return m_scaleFactor; }
    const QStringList &selectedFiles() const { return m_selectionText; }
    const PairHistory &convertedPairs() const { return m_convertedPairs; }

    // The files as the file dialog returns them; also how tests choose files.
    void setSelectedFiles(const QStringList &files) { m_selectionText = files; }

    // Runs a batch over the chosen files when the scale and the choice allow
    // it; does nothing otherwise.
    void startBatch();

    // One step back (-1) or forward (+1) through the converted pairs.
    void page(int step);

    QLabel *sourcePreview() const;
    QLabel *targetPreview() const;
    QString sizeBeforeCaption() const;
    QString sizeAfterCaption() const;

signals:
    // A progress window is about to run (tests drive it from here).
    void progressOpened(QWidget *progress);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void chooseFiles();
    bool showPair(int index);
    void CenterSourcePreview();
    void RefreshSizeCaptions();
    void applyLayout();
    void openShownFolder();
    void showAbout();

    float m_scaleFactor = 0.0f;
    // The file dialog's result, one path per entry: a path with spaces
    // stays whole.
    QStringList m_selectionText;
    PairHistory m_convertedPairs;
    std::atomic<bool> m_cancelRequested {false};

    QFrame *m_SourceBox = nullptr;
    DragPicture *m_SourceDisp = nullptr;
    QFrame *m_TargetBox = nullptr;
    QLabel *m_TargetDisp = nullptr;
    QLabel *m_Label3 = nullptr; // size before
    QLabel *m_Label4 = nullptr; // size after
    QPushButton *m_commSelect = nullptr;
    QCheckBox *m_chekPlzf = nullptr;
    QLabel *m_Label1 = nullptr;
    QComboBox *m_comboSfbl = nullptr;
    QPushButton *m_commStart = nullptr;
    QPushButton *m_commAbout = nullptr;
    ClickLabel *m_Label2 = nullptr;
    std::array<QToolButton *, 2> m_Updown {}; // previous, next
    QToolButton *m_Command1 = nullptr;
};

} // namespace resizer
