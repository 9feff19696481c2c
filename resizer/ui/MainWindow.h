#pragma once

#include "resizer/core/PairHistory.h"

#include <QStringList>
#include <QWidget>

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

    float scale() const { return m_scale; }
    const QStringList &selectedFiles() const { return m_selection; }
    const PairHistory &history() const { return m_history; }

    // The files as the file dialog returns them; also how tests choose files.
    void setSelectedFiles(const QStringList &files) { m_selection = files; }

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

    float m_scale = 0.0f;
    QStringList m_selection;
    PairHistory m_history;
    std::atomic<bool> m_cancel {false};

    QFrame *m_sourceBox = nullptr;
    DragPicture *m_sourceDisp = nullptr;
    QFrame *m_targetBox = nullptr;
    QLabel *m_targetDisp = nullptr;
    QLabel *m_sizeBefore = nullptr; // Label3
    QLabel *m_sizeAfter = nullptr; // Label4
    QPushButton *m_select = nullptr;
    QCheckBox *m_batch = nullptr;
    QLabel *m_scaleLabel = nullptr;
    QComboBox *m_scaleBox = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_about = nullptr;
    ClickLabel *m_pagingLabel = nullptr; // Label2
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_previewToggle = nullptr;
};

} // namespace resizer
