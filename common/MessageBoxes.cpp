/*
 * Modal boxes titled with applicationTitle(); the question's default button is No, so an
 * unthinking Return declines.
 */
#include "common/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "common/Application.h"

namespace common {

void showWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, applicationTitle(), text, QMessageBox::Ok);
}

bool askYesNo(QWidget *parent, const QString &text)
{
    return QMessageBox::question(
               parent, applicationTitle(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace common
