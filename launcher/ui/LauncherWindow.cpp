#include "launcher/ui/LauncherWindow.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppPaths.h"
#include "common/Desktop.h"
#include "common/MessageBoxes.h"
#include "launcher/ui/ProgramTable.h"

namespace launcher {

namespace {
// Window size in form units (1/1440 inch), 15 units to the pixel.
constexpr int kWidthUnits = 6750;
constexpr int kHeightUnits = 4815;
} // namespace

LauncherWindow::LauncherWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Toolden"));
    setFixedSize(kWidthUnits / 15, kHeightUnits / 15);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x40, 0x00));
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Toolden"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto *tab = new QLabel(QStringLiteral("电脑工具"), this);
    layout->addWidget(tab);

    auto *grid = new QGridLayout;
    const QList<ProgramEntry> table = programTable();
    for (int i = 0; i < table.size(); ++i) {
        auto *button = new QPushButton(table[i].caption, this);
        connect(button, &QPushButton::clicked, this, [this, i] { start(i); });
        grid->addWidget(button, i / 3, i % 3);
    }
    layout->addLayout(grid);
    layout->addStretch();
    auto *close = new QPushButton(QStringLiteral("关闭"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void LauncherWindow::start(int index)
{
    const ProgramEntry entry = programTable().at(index);
    const QString path = common::joinPath(common::programFolder(), entry.target);
    const bool started = entry.isDocument ? common::openWithDefaultHandler(path) : common::startProgram(path);
    if (!started)
        common::showWarning(this, QStringLiteral("无法启动 %1").arg(QFileInfo(path).fileName()));
}

void LauncherWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void LauncherWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void LauncherWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace launcher
