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

// ImageList1, the window's store of pictures: image 1 stands in for the
// source, image 2 for the target. The previews point with the system's own
// pointers, so no pointer icon is stored.
QPixmap ImageList1(int image)
{
    if (image == 1)
        return placeholder(QStringLiteral("原图预览"), QColor(0x80, 0x80, 0x80));
    return placeholder(QStringLiteral("缩放后预览"), QColor(0x00, 0xA0, 0x00));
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

    m_comboSfbl->addItems(scaleChoices());
    m_comboSfbl->setCurrentIndex(kDefaultScaleChoice);
    m_scaleFactor = scaleFromText(m_comboSfbl->currentText());
    m_Updown[0]->setEnabled(true);
    m_Updown[1]->setEnabled(true);
    m_SourceDisp->setPixmap(ImageList1(1));
    m_SourceDisp->adjustSize();
    m_TargetDisp->setPixmap(ImageList1(2));
    m_TargetDisp->adjustSize();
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

    m_SourceBox = new QFrame(this);
    m_SourceBox->setFrameShape(QFrame::Box);
    setColours(m_SourceBox, Qt::black, Qt::white);
    m_SourceDisp = new DragPicture(
        [this] { return QSizeF(pointsFromPixels(width()), pointsFromPixels(height())); }, m_SourceBox);

    m_TargetBox = new QFrame(this);
    m_TargetBox->setFrameShape(QFrame::Box);
    setColours(m_TargetBox, Qt::black, Qt::white);
    m_TargetDisp = new QLabel(m_TargetBox);
    m_TargetDisp->move(0, 0);
    m_TargetDisp->setCursor(Qt::CrossCursor);
    auto *previewCaption = new QLabel(QStringLiteral("缩放后图片预览"), m_TargetDisp);
    previewCaption->move(pixelsFromPoints(kPreviewCaption.x()), pixelsFromPoints(kPreviewCaption.y()));
    setColours(previewCaption, kPreviewCaptionColour);
    m_TargetBox->raise();

    m_Label3 = new QLabel(QStringLiteral("缩放前"), this);
    m_Label4 = new QLabel(QStringLiteral("缩放后"), this);

    m_commSelect = new QPushButton(QStringLiteral("选择文件"), this);
    connect(m_commSelect, &QPushButton::clicked, this, &MainWindow::chooseFiles);
    m_chekPlzf = new QCheckBox(QStringLiteral("批量缩放"), this);
    m_chekPlzf->setChecked(true);
    setColours(m_chekPlzf, Qt::white, kBatchCheckBackground);
    m_Label1 = new QLabel(QStringLiteral("缩放比例:"), this);
    m_comboSfbl = new QComboBox(this);
    m_comboSfbl->setEditable(true);
    // A typed scale is read, never added to the list of choices.
    m_comboSfbl->setInsertPolicy(QComboBox::NoInsert);
    connect(m_comboSfbl, &QComboBox::currentTextChanged, this,
        [this](const QString &text) { m_scaleFactor = scaleFromText(text); });
    m_commStart = new QPushButton(QStringLiteral("开始缩放"), this);
    connect(m_commStart, &QPushButton::clicked, this, &MainWindow::startBatch);
    m_commAbout = new QPushButton(QStringLiteral("关  于"), this);
    connect(m_commAbout, &QPushButton::clicked, this, &MainWindow::showAbout);

    m_Label2 = new ClickLabel(QStringLiteral("多图缩放后翻页预览"), this);
    m_Label2->setCursor(Qt::PointingHandCursor);
    m_Label2->setToolTip(QStringLiteral("打开当前图片所在的文件夹"));
    connect(m_Label2, &ClickLabel::clicked, this, &MainWindow::openShownFolder);

    auto pictureButton = [this](const QIcon &icon, const QString &tip) {
        auto *button = new QToolButton(this);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
        button->setToolTip(tip);
        return button;
    };
    m_Updown[0] = pictureButton(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("上一张"));
    connect(m_Updown[0], &QToolButton::clicked, this, [this] { page(-1); });
    m_Updown[1] = pictureButton(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("下一张"));
    connect(m_Updown[1], &QToolButton::clicked, this, [this] { page(1); });
    m_Command1 = pictureButton(twoPanesIcon(), QStringLiteral("显示或隐藏缩放后预览"));
    connect(m_Command1, &QToolButton::clicked, this,
        [this] { m_TargetBox->setVisible(!m_TargetBox->isVisible()); });

    for (QLabel *label : {m_Label3, m_Label4, m_Label1, static_cast<QLabel *>(m_Label2)})
        setColours(label, Qt::white);

    // The controls' own names, for anyone looking for them from outside.
    const std::pair<QWidget *, const char *> names[] = {{m_SourceBox, "SourceBox"},
        {m_SourceDisp, "SourceDisp"}, {m_TargetBox, "TargetBox"}, {m_TargetDisp, "TargetDisp"},
        {m_Label3, "Label3"}, {m_Label4, "Label4"}, {m_commSelect, "commSelect"}, {m_chekPlzf, "chekPlzf"},
        {m_Label1, "Label1"}, {m_comboSfbl, "comboSfbl"}, {m_commStart, "commStart"},
        {m_commAbout, "commAbout"}, {m_Label2, "Label2"}, {m_Updown[0], "Updown(0)"},
        {m_Updown[1], "Updown(1)"}, {m_Command1, "Command1"}, {previewCaption, "Label6"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
}

void MainWindow::chooseFiles()
{
    m_selectionText.clear();
    const QString filter = QStringLiteral("JPEG文件(*.jpg);;BMP文件(*.bmp)");
    const QString title = QStringLiteral("批量选择文件");
    // The chosen paths are kept as a list: a path with spaces stays whole.
    if (m_chekPlzf->isChecked()) {
        m_selectionText = QFileDialog::getOpenFileNames(this, title, QString(), filter);
    } else {
        const QString file = QFileDialog::getOpenFileName(this, title, QString(), filter);
        if (!file.isEmpty())
            m_selectionText = {file};
    }
}

void MainWindow::startBatch()
{
    if (!startAllowed(m_scaleFactor, !m_selectionText.isEmpty()))
        return;
    ProgressWindow progress(m_selectionText, m_scaleFactor, m_cancelRequested, m_convertedPairs, this);
    emit progressOpened(&progress);
    progress.exec();
    if (!progress.failedFile().isEmpty())
        common::showWarning(this,
            QStringLiteral("缩放中止,文件“%1”无法处理:\n%2")
                .arg(progress.failedFile(), progress.failureReason()));

    if (const std::optional<int> last = m_convertedPairs.newest()) {
        if (showPair(*last))
            m_selectionText.clear();
    }
    if (m_convertedPairs.convertedCount() > 1) {
        m_Updown[0]->setEnabled(true);
        m_Updown[1]->setEnabled(true);
    }
}

void MainWindow::page(int step)
{
    if (const std::optional<int> index = m_convertedPairs.stepFrom(step))
        showPair(*index);
}

bool MainWindow::showPair(int index)
{
    const ConvertedPair &pair = m_convertedPairs.at(index);
    // A file deleted in the meantime ends the click quietly, with the pair
    // on show unchanged: both pictures are read before either preview changes.
    const QImage target = PictureDecoder::decode(pair.targetPath).image;
    const QImage source = target.isNull() ? QImage() : PictureDecoder::decode(pair.sourcePath).image;
    if (source.isNull())
        return false;
    showIn(m_TargetDisp, target);
    showIn(m_SourceDisp, source);
    m_convertedPairs.show(index);
    CenterSourcePreview();
    RefreshSizeCaptions();
    return true;
}

void MainWindow::CenterSourcePreview()
{
    const QPointF at = preview::centredPosition(QSizeF(m_SourceBox->size()), QSizeF(m_SourceDisp->size()));
    m_SourceDisp->move(at.toPoint());
}

void MainWindow::RefreshSizeCaptions()
{
    m_Label3->setText(preview::sizeCaption(QStringLiteral("缩放前:"), m_SourceDisp->size()));
    m_Label4->setText(preview::sizeCaption(QStringLiteral("缩放后:"), m_TargetDisp->size()));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void MainWindow::applyLayout()
{
    const MainLayout l = MainLayout::forInnerSize(pointsFromPixels(width()), pointsFromPixels(height()));
    m_SourceBox->setGeometry(toPixels(l.SourceBox));
    m_TargetBox->setGeometry(toPixels(l.TargetBox));
    CenterSourcePreview();
    m_Label4->setGeometry(toPixels(l.Label4));
    m_commSelect->setGeometry(toPixels(l.commSelect));
    m_commStart->setGeometry(toPixels(l.commStart));
    m_commAbout->setGeometry(toPixels(l.commAbout));
    m_Command1->setGeometry(toPixels(l.Command1));
    m_Updown[0]->setGeometry(toPixels(l.Updown[0]));
    m_Updown[1]->setGeometry(toPixels(l.Updown[1]));
    m_Label1->setGeometry(toPixels(l.Label1));
    m_comboSfbl->setGeometry(toPixels(l.comboSfbl));
    m_chekPlzf->setGeometry(toPixels(l.chekPlzf));
    m_Label2->setGeometry(toPixels(l.Label2));
    m_Label3->setGeometry(toPixels(l.Label3));
}

void MainWindow::openShownFolder()
{
    const std::optional<int> shown = m_convertedPairs.shown();
    if (!shown)
        return;
    common::openWithDefaultHandler(QFileInfo(m_convertedPairs.at(*shown).sourcePath).absolutePath());
}

void MainWindow::showAbout()
{
    AboutWindow about(this);
    about.exec();
}

QLabel *MainWindow::sourcePreview() const
{
    return m_SourceDisp;
}

QLabel *MainWindow::targetPreview() const
{
    return m_TargetDisp;
}

QString MainWindow::sizeBeforeCaption() const
{
    return m_Label3->text();
}

QString MainWindow::sizeAfterCaption() const
{
    return m_Label4->text();
}

} // namespace resizer
