/*
 * Builds the resizer's window by hand, lays it out in points from its current size, and ties its
 * controls to the batch and preview logic in the core headers. The user picks files into
 * m_selectedFiles. Start then runs a modal ProgressWindow that is handed m_convertedPairs, and
 * afterwards the newest pair is decoded and shown. Paging and the paging caption work from the
 * history's shown index, so a pair is marked shown only once both its pictures decoded. Sizes
 * cross between points and pixels at each boundary through the common unit helpers.
 */
#include "resizer/ui/MainWindow.h"

#include "common/Units.h"

#include "resizer/core/MainLayout.h"
#include "resizer/core/PictureDecoder.h"
#include "resizer/core/PreviewGeometry.h"
#include "resizer/core/ScaleChoice.h"
#include "resizer/ui/AboutWindow.h"
#include "resizer/ui/CaptionButton.h"
#include "resizer/ui/DragPicture.h"
#include "resizer/ui/PictureButton.h"
#include "resizer/ui/ProgressWindow.h"

#include "common/Desktop.h"
#include "common/MessageBoxes.h"
#include "skin/AttachSkin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

namespace resizer {

namespace {

// Larger pictures are previewed from a reduced copy (16 megapixels is more
// than the largest screen shows at once).
constexpr qint64 kPreviewPixels = 4096LL * 4096;

// The main window's size and fixed positions, in points.
constexpr QSizeF kInnerSize {634.5, 352.5};
constexpr QPointF kPreviewCaption {1.5, 1.5};
const QColor kBackground {0x40, 0x40, 0x40};
const QColor kBatchCheckBackground {0xFF, 0x80, 0x80};
const QColor kPreviewCaptionColour {0x00, 0xC0, 0x00};

QRect toPixels(const QRectF &points)
{
    return {common::pixelsFromPoints(points.left()), common::pixelsFromPoints(points.top()),
        common::pixelsFromPoints(points.width()), common::pixelsFromPoints(points.height())};
}

// Sets the text colour, and fills the widget's background role only when a valid background is
// passed. The default invalid colour leaves the background untouched.
void setColours(QWidget *widget, const QColor &text, const QColor &background = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        // Buttons (the check box) fill with their Button colour, not Window.
        palette.setColor(widget->backgroundRole(), background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Shown before anything was converted.
QPixmap placeholder(const QString &caption, const QColor &tint)
{
    // The placeholder is 240 by 180 pixels, so before any conversion the size captions report
    // those dimensions. The dashed frame is inset four pixels on each side so the two-pixel pen
    // stays inside the pixmap.
    QPixmap pixmap(240, 180);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(tint, 2, Qt::DashLine));
    painter.drawRect(pixmap.rect().adjusted(4, 4, -5, -5));
    painter.setPen(tint);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, caption);
    return pixmap;
}

// ImageList1, the window's store of pictures: image 1 stands in for the
// source, image 2 for the target. The previews point with the system's own
// pointers, so no pointer icon is stored.
QPixmap storedPicture(int image)
{
    // Any image number other than 1 yields the target placeholder.
    if (image == 1)
        return placeholder(QStringLiteral("原图预览"), QColor(0x80, 0x80, 0x80));
    return placeholder(QStringLiteral("缩放后预览"), QColor(0x00, 0xA0, 0x00));
}

// The preview toggle's picture: two panes side by side.
QIcon twoPanesIcon()
{
    // A 16-pixel square holding an outlined frame with its right part filled, drawn in white for
    // the dark background.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawRect(1, 2, 13, 11);
    painter.fillRect(9, 3, 5, 10, Qt::white);
    return QIcon(pixmap);
}

void showIn(QLabel *display, const QImage &picture)
{
    // The label is resized to the picture, so the source preview is centred and dragged by its
    // real size.
    display->setPixmap(QPixmap::fromImage(picture));
    display->resize(picture.size());
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_openFolder([](const QString &folder) { return common::openWithDefaultHandler(folder); })
{
    buildControls();

    // Items are added after buildControls has connected the text-change handler. The direct read
    // below sets the factor without depending on which of these calls emitted a text change.
    m_scaleBox->addItems(scaleChoices());
    m_scaleBox->setCurrentIndex(kDefaultScaleChoice);
    m_scaleFactor = scaleFromText(m_scaleBox->currentText());
    refreshPageButtons();
    m_sourcePreview->setPixmap(storedPicture(1));
    m_sourcePreview->adjustSize();
    m_targetPreview->setPixmap(storedPicture(2));
    m_targetPreview->adjustSize();
    // These first sizes come from the placeholders, not from any file.
    m_sourceSize = m_sourcePreview->size();
    m_targetSize = m_targetPreview->size();
    centerSourcePreview();
    attachSkin(this);
    refreshSizeCaptions();
}

void MainWindow::buildControls()
{
    setObjectName(QStringLiteral("GLpXYzl"));
    setWindowTitle(QStringLiteral("Resizo工具V2.0"));
    // The window starts at its inner size in points converted to pixels; applyLayout later places
    // every control from the current size.
    resize(common::pixelsFromPoints(kInnerSize.width()), common::pixelsFromPoints(kInnerSize.height()));
    setColours(this, Qt::white, kBackground);

    m_sourceBox = new QFrame(this);
    m_sourceBox->setFrameShape(QFrame::Box);
    setColours(m_sourceBox, Qt::black, Qt::white);
    m_sourcePreview = new DragPicture(
        [this] { return QSizeF(common::pointsFromPixels(width()), common::pointsFromPixels(height())); },
        m_sourceBox);

    m_targetBox = new QFrame(this);
    m_targetBox->setFrameShape(QFrame::Box);
    setColours(m_targetBox, Qt::black, Qt::white);
    m_targetPreview = new QLabel(m_targetBox);
    // The target preview stays pinned at the box's top-left; only the source preview is centred.
    m_targetPreview->move(0, 0);
    m_targetPreview->setCursor(Qt::CrossCursor);
    // As a child of the target preview, the caption sits over the picture and moves with it.
    auto *previewCaption = new QLabel(QStringLiteral("缩放后图片预览"), m_targetPreview);
    previewCaption->move(
        common::pixelsFromPoints(kPreviewCaption.x()), common::pixelsFromPoints(kPreviewCaption.y()));
    setColours(previewCaption, kPreviewCaptionColour);
    // Stacks the target box above the source box, its earlier sibling, where their rectangles
    // overlap.
    m_targetBox->raise();

    m_sizeBeforeLabel = new QLabel(QStringLiteral("缩放前"), this);
    m_sizeAfterLabel = new QLabel(QStringLiteral("缩放后"), this);

    m_selectButton = new QPushButton(QStringLiteral("选择文件"), this);
    connect(m_selectButton, &QPushButton::clicked, this, &MainWindow::chooseFiles);
    m_batchCheck = new QCheckBox(QStringLiteral("批量缩放"), this);
    // Batch mode is on at start, so the first file dialog accepts several files.
    m_batchCheck->setChecked(true);
    setColours(m_batchCheck, Qt::white, kBatchCheckBackground);
    m_scaleLabel = new QLabel(QStringLiteral("缩放比例:"), this);
    m_scaleBox = new QComboBox(this);
    m_scaleBox->setEditable(true);
    // A typed scale is read, never added to the list of choices.
    m_scaleBox->setInsertPolicy(QComboBox::NoInsert);
    connect(m_scaleBox, &QComboBox::currentTextChanged, this,
        [this](const QString &text) { m_scaleFactor = scaleFromText(text); });
    m_startButton = new QPushButton(QStringLiteral("开始缩放"), this);
    connect(m_startButton, &QPushButton::clicked, this, &MainWindow::startBatch);
    m_aboutButton = new QPushButton(QStringLiteral("关  于"), this);
    connect(m_aboutButton, &QPushButton::clicked, this, &MainWindow::showAbout);

    // The scale box is labelled by the caption in front of it; its text
    // field, which takes the focus, is named after the caption too.
    m_scaleLabel->setBuddy(m_scaleBox);
    // lineEdit exists only because setEditable(true) ran above; before that call it would be null.
    m_scaleBox->lineEdit()->setAccessibleName(QStringLiteral("缩放比例"));

    m_pagingLabel = new CaptionButton(QStringLiteral("多图缩放后翻页预览"), this);
    m_pagingLabel->setCursor(Qt::PointingHandCursor);
    m_pagingLabel->setToolTip(QStringLiteral("打开当前图片所在的文件夹"));
    m_pagingLabel->setAccessibleDescription(m_pagingLabel->toolTip());
    connect(m_pagingLabel, &CaptionButton::clicked, this, &MainWindow::openShownFolder);

    m_pageButtons[0]
        = new PictureButton(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("上一张"), this);
    connect(m_pageButtons[0], &QToolButton::clicked, this, [this] { page(-1); });
    m_pageButtons[1]
        = new PictureButton(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("下一张"), this);
    connect(m_pageButtons[1], &QToolButton::clicked, this, [this] { page(1); });
    m_previewToggle = new PictureButton(twoPanesIcon(), QStringLiteral("显示或隐藏缩放后预览"), this);
    connect(m_previewToggle, &QToolButton::clicked, this,
        [this] { m_targetBox->setVisible(!m_targetBox->isVisible()); });

    for (QLabel *label : {m_sizeBeforeLabel, m_sizeAfterLabel, m_scaleLabel})
        setColours(label, Qt::white);
    setColours(m_pagingLabel, Qt::white);

    // The controls' own names, for anyone looking for them from outside.
    const std::pair<QWidget *, const char *> names[]
        = {{m_sourceBox, "SourceBox"}, {m_sourcePreview, "SourceDisp"}, {m_targetBox, "TargetBox"},
            {m_targetPreview, "TargetDisp"}, {m_sizeBeforeLabel, "Label3"}, {m_sizeAfterLabel, "Label4"},
            {m_selectButton, "commSelect"}, {m_batchCheck, "chekPlzf"}, {m_scaleLabel, "Label1"},
            {m_scaleBox, "comboSfbl"}, {m_startButton, "commStart"}, {m_aboutButton, "commAbout"},
            {m_pagingLabel, "Label2"}, {m_pageButtons[0], "Updown(0)"}, {m_pageButtons[1], "Updown(1)"},
            {m_previewToggle, "Command1"}, {previewCaption, "Label6"}};
    // Object names are applied last, after every widget exists. previewCaption is named here
    // although no member holds it.
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
}

void MainWindow::chooseFiles()
{
    // The old choice is dropped first, so cancelling either dialog leaves no files selected.
    m_selectedFiles.clear();
    const QString filter = QStringLiteral("JPEG文件(*.jpg *.jpeg);;BMP文件(*.bmp)");
    const QString title = QStringLiteral("批量选择文件");
    // The chosen paths are kept as a list: a path with spaces stays whole.
    if (m_batchCheck->isChecked()) {
        m_selectedFiles = QFileDialog::getOpenFileNames(this, title, QString(), filter);
    } else {
        // On cancel the single-file dialog returns an empty string, which leaves the list empty.
        const QString file = QFileDialog::getOpenFileName(this, title, QString(), filter);
        if (!file.isEmpty())
            m_selectedFiles = {file};
    }
}

void MainWindow::startBatch()
{
    // startAllowed judges the scale and whether any file is chosen; a refusal leaves everything
    // unchanged.
    if (!startAllowed(m_scaleFactor, !m_selectedFiles.isEmpty()))
        return;
    // The progress window is a local, modal dialog that is handed the pair history; everything
    // below reads its results after exec returns.
    ProgressWindow progress(m_selectedFiles, m_scaleFactor, m_convertedPairs, this);
    emit progressOpened(&progress);
    progress.exec();
    // An abort and skipped entries are gathered into one warning, separated by a blank line, so
    // both can appear together.
    QStringList problems;
    if (!progress.failedFile().isEmpty())
        problems << QStringLiteral("缩放中止,文件“%1”无法处理:\n%2")
                        .arg(progress.failedFile(), progress.failureReason());
    if (!progress.skippedFiles().isEmpty())
        problems
            << QStringLiteral("以下项目不是普通文件,未读取:\n%1").arg(progress.skippedFiles().join(u'\n'));
    if (!problems.isEmpty())
        common::showWarning(this, problems.join(QStringLiteral("\n\n")));

    // The selection is cleared only when the newest pair decodes, so a failed preview keeps the
    // files chosen.
    if (const std::optional<int> last = m_convertedPairs.newest()) {
        if (showPair(*last))
            m_selectedFiles.clear();
    }
    // Runs even when nothing was converted, so the paging buttons always follow the history's
    // count.
    refreshPageButtons();
}

void MainWindow::refreshPageButtons()
{
    // Paging needs two pairs at least: with fewer a click would show
    // nothing new.
    const bool canPage = m_convertedPairs.convertedCount() > 1;
    for (PictureButton *button : m_pageButtons)
        button->setEnabled(canPage);
}

void MainWindow::page(int step)
{
    // stepFrom gives no index when there is nowhere to step, and then nothing changes.
    if (const std::optional<int> index = m_convertedPairs.stepFrom(step))
        showPair(*index);
}

bool MainWindow::showPair(int index)
{
    const ConvertedPair &pair = m_convertedPairs.at(index);
    // A file deleted in the meantime ends the click quietly, with the pair
    // on show unchanged: both pictures are read before either preview changes.
    QImage target, source;
    QSize targetSize, sourceSize;
    // The target is read first; if it fails, the source is never read.
    if (!PictureDecoder::decodePreview(pair.targetPath, kPreviewPixels, target, targetSize)
        || !PictureDecoder::decodePreview(pair.sourcePath, kPreviewPixels, source, sourceSize))
        return false;
    showIn(m_targetPreview, target);
    showIn(m_sourcePreview, source);
    m_targetSize = targetSize;
    m_sourceSize = sourceSize;
    // The pair is marked shown only after both previews changed, so paging and the folder opener
    // follow what is on screen.
    m_convertedPairs.show(index);
    // Centring must follow showIn, which resized the preview to the new picture.
    centerSourcePreview();
    refreshSizeCaptions();
    return true;
}

void MainWindow::centerSourcePreview()
{
    // Works on pixel sizes directly, with no point conversion.
    const QPointF at = preview::centredPosition(QSizeF(m_sourceBox->size()), QSizeF(m_sourcePreview->size()));
    m_sourcePreview->move(at.toPoint());
}

void MainWindow::refreshSizeCaptions()
{
    m_sizeBeforeLabel->setText(preview::sizeCaption(QStringLiteral("缩放前:"), m_sourceSize));
    m_sizeAfterLabel->setText(preview::sizeCaption(QStringLiteral("缩放后:"), m_targetSize));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void MainWindow::applyLayout()
{
    // The layout is computed in points from the current pixel size, and each rectangle is
    // converted back separately.
    const MainLayout l
        = MainLayout::forInnerSize(common::pointsFromPixels(width()), common::pointsFromPixels(height()));
    m_sourceBox->setGeometry(toPixels(l.sourceBox));
    m_targetBox->setGeometry(toPixels(l.targetBox));
    // Re-centring follows the source box's new geometry, so the preview is centred in the box's
    // new size.
    centerSourcePreview();
    m_sizeAfterLabel->setGeometry(toPixels(l.sizeAfter));
    m_selectButton->setGeometry(toPixels(l.selectButton));
    m_startButton->setGeometry(toPixels(l.startButton));
    m_aboutButton->setGeometry(toPixels(l.aboutButton));
    m_previewToggle->setGeometry(toPixels(l.previewToggle));
    m_pageButtons[0]->setGeometry(toPixels(l.pageButtons[0]));
    m_pageButtons[1]->setGeometry(toPixels(l.pageButtons[1]));
    m_scaleLabel->setGeometry(toPixels(l.scaleLabel));
    m_scaleBox->setGeometry(toPixels(l.scaleBox));
    m_batchCheck->setGeometry(toPixels(l.batchCheck));
    m_pagingLabel->setGeometry(toPixels(l.pagingLabel));
    m_sizeBeforeLabel->setGeometry(toPixels(l.sizeBefore));
}

void MainWindow::openShownFolder()
{
    const std::optional<int> shown = m_convertedPairs.shown();
    // With nothing shown yet there is no folder to open.
    if (!shown)
        return;
    const QString folder = QFileInfo(m_convertedPairs.at(*shown).sourcePath).absolutePath();
    // A cleared opener turns the click into a no-op.
    if (!m_openFolder)
        return;
    // A failed outcome is reported with its own message.
    if (const common::Outcome opened = m_openFolder(folder); !opened)
        common::showWarning(this, opened.message());
}

void MainWindow::showAbout()
{
    // The dialog is local and modal; it is destroyed when exec returns.
    AboutWindow about(this);
    about.exec();
}

QLabel *MainWindow::sourcePreview() const
{
    return m_sourcePreview;
}

QLabel *MainWindow::targetPreview() const
{
    return m_targetPreview;
}

QString MainWindow::sizeBeforeCaption() const
{
    return m_sizeBeforeLabel->text();
}

QString MainWindow::sizeAfterCaption() const
{
    return m_sizeAfterLabel->text();
}

} // namespace resizer
