#pragma once

#include "common/Outcome.h"

#include "resizer/core/PairHistory.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace resizer {

class CaptionButton;
class DragPicture;
class PictureButton;

// The resizer's main window, GLpXYzl: choose pictures and a scale, start a
// batch, and page through before/after previews of everything converted
// since start.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    float scaleFactor() const { return m_scaleFactor; }
    const QStringList &selectedFiles() const { return m_selectedFiles; }
    const PairHistory &convertedPairs() const { return m_convertedPairs; }

    // The files as the file dialog returns them; also how tests choose files.
    void setSelectedFiles(const QStringList &files) { m_selectedFiles = files; }

    // Runs a batch over the chosen files when the scale and the choice allow
    // it; does nothing otherwise.
    void startBatch();

    // One step back (-1) or forward (+1) through the converted pairs.
    void page(int step);

    // What a click on the paging caption does with the folder of the picture
    // on show (by default: opens it in the file manager); a failure is shown
    // with its reason.
    void setFolderOpener(std::function<common::Outcome(const QString &)> opener)
    {
        m_openFolder = std::move(opener);
    }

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
    void centerSourcePreview(); // CenterSourcePreview
    void refreshSizeCaptions(); // RefreshSizeCaptions
    void refreshPageButtons();
    void applyLayout();
    void openShownFolder();
    void showAbout();

    float m_scaleFactor = 0.0f;
    // selectionText: the file dialog's result, one path per entry, so a path
    // with spaces stays whole.
    QStringList m_selectedFiles;
    PairHistory m_convertedPairs;
    std::function<common::Outcome(const QString &)> m_openFolder;
    // The pictures' own sizes for the captions; the previews may show
    // reduced copies.
    QSize m_sourceSize;
    QSize m_targetSize;

    // The controls keep their form names as object names (given here in the
    // comments where the member says something else).
    QFrame *m_sourceBox = nullptr; // SourceBox
    DragPicture *m_sourcePreview = nullptr; // SourceDisp
    QFrame *m_targetBox = nullptr; // TargetBox
    QLabel *m_targetPreview = nullptr; // TargetDisp
    QLabel *m_sizeBeforeLabel = nullptr; // Label3
    QLabel *m_sizeAfterLabel = nullptr; // Label4
    QPushButton *m_selectButton = nullptr; // commSelect
    QCheckBox *m_batchCheck = nullptr; // chekPlzf
    QLabel *m_scaleLabel = nullptr; // Label1
    QComboBox *m_scaleBox = nullptr; // comboSfbl
    QPushButton *m_startButton = nullptr; // commStart
    QPushButton *m_aboutButton = nullptr; // commAbout
    CaptionButton *m_pagingLabel = nullptr; // Label2
    std::array<PictureButton *, 2> m_pageButtons {}; // Updown(0), Updown(1): previous, next
    PictureButton *m_previewToggle = nullptr; // Command1
};

} // namespace resizer
