#include "resizer/ui/MainWindow.h"

#include "resizer/core/MainLayout.h"
#include "resizer/core/PictureDecoder.h"
#include "resizer/core/PreviewGeometry.h"
#include "resizer/core/ScaleChoice.h"
#include "resizer/core/Units.h"
#include "resizer/ui/AboutWindow.h"
#include "resizer/ui/ClickLabel.h"
#include "resizer/ui/DragPicture.h"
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
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace resizer {

namespace {

// The form, in points.
constexpr QSizeF kInnerSize {634.5, 352.5};
constexpr QPointF kPreviewCaption {1.5, 1.5};
const QColor kBackground {0x40, 0x40, 0x40};
const QColor kBatchCheckBackground {0xFF, 0x80, 0x80};
const QColor kPreviewCaptionColour {0x00, 0xC0, 0x00};

QRect toPixels(const QRectF &points)
{
    return {pixelsFromPoints(points.left()), pixelsFromPoints(points.top()), pixelsFromPoints(points.width()),
        pixelsFromPoints(points.height())};
}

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
    QPixmap pixmap(240, 180);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(tint, 2, Qt::DashLine));
    painter.drawRect(pixmap.rect().adjusted(4, 4, -5, -5));
    painter.setPen(tint);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, caption);
    return pixmap;
}

// The preview toggle's picture: two panes side by side.
QIcon twoPanesIcon()
{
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
    display->setPixmap(QPixmap::fromImage(picture));
    display->resize(picture.size());
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    buildControls();

    m_scaleBox->addItems(scaleChoices());
    m_scaleBox->setCurrentIndex(kDefaultScaleChoice);
    m_scale = scaleFromText(m_scaleBox->currentText());
    m_previous->setEnabled(true);
    m_next->setEnabled(true);
    m_sourceDisp->setPixmap(placeholder(QStringLiteral("原图预览"), QColor(0x80, 0x80, 0x80)));
    m_sourceDisp->adjustSize();
    m_targetDisp->setPixmap(placeholder(QStringLiteral("缩放后预览"), QColor(0x00, 0xA0, 0x00)));
    m_targetDisp->adjustSize();
    CenterSourcePreview();
    AttachSkin(this);
    RefreshSizeCaptions();
}

void MainWindow::buildControls()
{
    setObjectName(QStringLiteral("GLpXYzl"));
    setWindowTitle(QStringLiteral("Resizo工具V2.0"));
    resize(pixelsFromPoints(kInnerSize.width()), pixelsFromPoints(kInnerSize.height()));
    setColours(this, Qt::white, kBackground);

    m_sourceBox = new QFrame(this);
    m_sourceBox->setFrameShape(QFrame::Box);
    setColours(m_sourceBox, Qt::black, Qt::white);
    m_sourceDisp = new DragPicture(
        [this] { return QSizeF(pointsFromPixels(width()), pointsFromPixels(height())); }, m_sourceBox);

    m_targetBox = new QFrame(this);
    m_targetBox->setFrameShape(QFrame::Box);
    setColours(m_targetBox, Qt::black, Qt::white);
    m_targetDisp = new QLabel(m_targetBox);
    m_targetDisp->move(0, 0);
    m_targetDisp->setCursor(Qt::CrossCursor);
    auto *previewCaption = new QLabel(QStringLiteral("缩放后图片预览"), m_targetDisp);
    previewCaption->move(pixelsFromPoints(kPreviewCaption.x()), pixelsFromPoints(kPreviewCaption.y()));
    setColours(previewCaption, kPreviewCaptionColour);
    m_targetBox->raise();

    m_sizeBefore = new QLabel(QStringLiteral("缩放前"), this);
    m_sizeAfter = new QLabel(QStringLiteral("缩放后"), this);

    m_select = new QPushButton(QStringLiteral("选择文件"), this);
    connect(m_select, &QPushButton::clicked, this, &MainWindow::chooseFiles);
    m_batch = new QCheckBox(QStringLiteral("批量缩放"), this);
    m_batch->setChecked(true);
    setColours(m_batch, Qt::white, kBatchCheckBackground);
    m_scaleLabel = new QLabel(QStringLiteral("缩放比例:"), this);
    m_scaleBox = new QComboBox(this);
    m_scaleBox->setEditable(true);
    // A typed scale is read, never added to the list of choices.
    m_scaleBox->setInsertPolicy(QComboBox::NoInsert);
    connect(m_scaleBox, &QComboBox::currentTextChanged, this,
        [this](const QString &text) { m_scale = scaleFromText(text); });
    m_start = new QPushButton(QStringLiteral("开始缩放"), this);
    connect(m_start, &QPushButton::clicked, this, &MainWindow::startBatch);
    m_about = new QPushButton(QStringLiteral("关  于"), this);
    connect(m_about, &QPushButton::clicked, this, &MainWindow::showAbout);

    m_pagingLabel = new ClickLabel(QStringLiteral("多图缩放后翻页预览"), this);
    m_pagingLabel->setCursor(Qt::PointingHandCursor);
    m_pagingLabel->setToolTip(QStringLiteral("打开当前图片所在的文件夹"));
    connect(m_pagingLabel, &ClickLabel::clicked, this, &MainWindow::openShownFolder);

    auto pictureButton = [this](const QIcon &icon, const QString &tip) {
        auto *button = new QToolButton(this);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
        button->setToolTip(tip);
        return button;
    };
    m_previous = pictureButton(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("上一张"));
    connect(m_previous, &QToolButton::clicked, this, [this] { page(-1); });
    m_next = pictureButton(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("下一张"));
    connect(m_next, &QToolButton::clicked, this, [this] { page(1); });
    m_previewToggle = pictureButton(twoPanesIcon(), QStringLiteral("显示或隐藏缩放后预览"));
    connect(m_previewToggle, &QToolButton::clicked, this,
        [this] { m_targetBox->setVisible(!m_targetBox->isVisible()); });

    for (QLabel *label : {m_sizeBefore, m_sizeAfter, m_scaleLabel, static_cast<QLabel *>(m_pagingLabel)})
        setColours(label, Qt::white);

    // The controls' own names, for anyone looking for them from outside.
    const std::pair<QWidget *, const char *> names[] = {{m_sourceBox, "SourceBox"},
        {m_sourceDisp, "SourceDisp"}, {m_targetBox, "TargetBox"}, {m_targetDisp, "TargetDisp"},
        {m_sizeBefore, "Label3"}, {m_sizeAfter, "Label4"}, {m_select, "commSelect"}, {m_batch, "chekPlzf"},
        {m_scaleLabel, "Label1"}, {m_scaleBox, "comboSfbl"}, {m_start, "commStart"}, {m_about, "commAbout"},
        {m_pagingLabel, "Label2"}, {m_previous, "Updown0"}, {m_next, "Updown1"},
        {m_previewToggle, "Command1"}, {previewCaption, "Label6"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
}

void MainWindow::chooseFiles()
{
    m_selection.clear();
    const QString filter = QStringLiteral("JPEG文件(*.jpg);;BMP文件(*.bmp)");
    const QString title = QStringLiteral("批量选择文件");
    // The chosen paths are kept as a list: a path with spaces stays whole.
    if (m_batch->isChecked()) {
        m_selection = QFileDialog::getOpenFileNames(this, title, QString(), filter);
    } else {
        const QString file = QFileDialog::getOpenFileName(this, title, QString(), filter);
        if (!file.isEmpty())
            m_selection = {file};
    }
}

void MainWindow::startBatch()
{
    if (!startAllowed(m_scale, !m_selection.isEmpty()))
        return;
    ProgressWindow progress(m_selection, m_scale, m_cancel, m_history, this);
    emit progressOpened(&progress);
    progress.exec();
    if (!progress.failedFile().isEmpty())
        common::showWarning(this,
            QStringLiteral("缩放中止,文件“%1”无法处理:\n%2")
                .arg(progress.failedFile(), progress.failureReason()));

    if (const std::optional<int> last = m_history.newest()) {
        if (showPair(*last))
            m_selection.clear();
    }
    if (m_history.count() > 1) {
        m_previous->setEnabled(true);
        m_next->setEnabled(true);
    }
}

void MainWindow::page(int step)
{
    if (const std::optional<int> index = m_history.stepFrom(step))
        showPair(*index);
}

bool MainWindow::showPair(int index)
{
    const ConvertedPair &pair = m_history.at(index);
    // A file deleted in the meantime ends the click quietly, with the pair
    // on show unchanged: both pictures are read before either preview changes.
    const QImage target = PictureDecoder::decode(pair.targetPath).image;
    const QImage source = target.isNull() ? QImage() : PictureDecoder::decode(pair.sourcePath).image;
    if (source.isNull())
        return false;
    showIn(m_targetDisp, target);
    showIn(m_sourceDisp, source);
    m_history.show(index);
    CenterSourcePreview();
    RefreshSizeCaptions();
    return true;
}

void MainWindow::CenterSourcePreview()
{
    const QPointF at = preview::centredPosition(QSizeF(m_sourceBox->size()), QSizeF(m_sourceDisp->size()));
    m_sourceDisp->move(at.toPoint());
}

void MainWindow::RefreshSizeCaptions()
{
    m_sizeBefore->setText(preview::sizeCaption(QStringLiteral("缩放前:"), m_sourceDisp->size()));
    m_sizeAfter->setText(preview::sizeCaption(QStringLiteral("缩放后:"), m_targetDisp->size()));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void MainWindow::applyLayout()
{
    const MainLayout l = MainLayout::forInnerSize(pointsFromPixels(width()), pointsFromPixels(height()));
    m_sourceBox->setGeometry(toPixels(l.sourceBox));
    m_targetBox->setGeometry(toPixels(l.targetBox));
    CenterSourcePreview();
    m_sizeAfter->setGeometry(toPixels(l.sizeAfter));
    m_select->setGeometry(toPixels(l.selectButton));
    m_start->setGeometry(toPixels(l.startButton));
    m_about->setGeometry(toPixels(l.aboutButton));
    m_previewToggle->setGeometry(toPixels(l.previewToggle));
    m_previous->setGeometry(toPixels(l.previous));
    m_next->setGeometry(toPixels(l.next));
    m_scaleLabel->setGeometry(toPixels(l.scaleLabel));
    m_scaleBox->setGeometry(toPixels(l.scaleBox));
    m_batch->setGeometry(toPixels(l.batchCheck));
    m_pagingLabel->setGeometry(toPixels(l.pagingLabel));
    m_sizeBefore->setGeometry(toPixels(l.sizeBefore));
}

void MainWindow::openShownFolder()
{
    const std::optional<int> shown = m_history.shown();
    if (!shown)
        return;
    common::openWithDefaultHandler(QFileInfo(m_history.at(*shown).sourcePath).absolutePath());
}

void MainWindow::showAbout()
{
    AboutWindow about(this);
    about.exec();
}

QLabel *MainWindow::sourcePreview() const
{
    return m_sourceDisp;
}

QLabel *MainWindow::targetPreview() const
{
    return m_targetDisp;
}

QString MainWindow::sizeBeforeCaption() const
{
    return m_sizeBefore->text();
}

QString MainWindow::sizeAfterCaption() const
{
    return m_sizeAfter->text();
}

} // namespace resizer
