#include "recorder/ui/RecorderWindow.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "skin/AttachSkin.h"

namespace recorder {

namespace {
QPushButton *makeButton(QWidget *parent, const QString &text, const QRect &units)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(toPixels(units));
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &units, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(toPixels(units));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(9);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
} // namespace

RecorderWindow::RecorderWindow(const RecorderBuild &build, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_build(build)
{
    setWindowTitle(build.caption);
    setFixedSize(build.clientWidth / 15, build.clientHeight / 15);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, build.background);
    setPalette(palette);

    auto *preview = new QFrame(this);
    preview->setObjectName(QStringLiteral("Pic"));
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setGeometry(toPixels(build.preview));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(toPixels(build.thumbFrame));
    frame->setStyleSheet(QStringLiteral("border: 1px solid black"));

    makeButton(this, QStringLiteral("拍照"), build.photoButton);
    makeButton(this, QStringLiteral("照片文件夹"), build.photoFolderButton);
    makeButton(this, build.recordCaption, build.recordButton);
    makeButton(this, QStringLiteral("录像文件夹"), build.videoButton);
    makeButton(this, build.aboutCaption, build.aboutButton);
    QPushButton *close = makeButton(this, build.closeCaption, build.closeButton);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    makeLabel(this, QStringLiteral("北京时间:"), build.clockLabel, QColor(0xFF, 0x80, 0x80));
    // The boxes are only 19 pixels high: the 9-point font keeps the clock whole.
    QFont boxFont = font();
    boxFont.setPointSize(9);
    m_clock = new QLineEdit(this);
    m_clock->setFont(boxFont);
    m_clock->setGeometry(toPixels(build.clockText));
    makeLabel(this, QStringLiteral("定时:"), build.timerLabel, Qt::white);
    auto *target = new QLineEdit(QStringLiteral("2014-1-6 17:23:00"), this);
    target->setFont(boxFont);
    target->setGeometry(toPixels(build.timerText));
    makeButton(this, QStringLiteral("定时录像"), build.timerButton);

    auto *clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &RecorderWindow::showClock);
    clockTimer->start();
    showClock();

    AttachSkin(this);
}

void RecorderWindow::showClock()
{
    // The same form as the default target text "2014-1-6 17:23:00".
    m_clock->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-M-d H:mm:ss")));
    m_clock->setCursorPosition(0);
}

} // namespace recorder
