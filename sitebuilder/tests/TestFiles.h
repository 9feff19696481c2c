#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace sitebuilder::testfiles {

// Raw bytes in and out of files, so tests can check the exact GBK and CR LF
// form on disk.
void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);
QByteArray gbk(const QString &text);

// A template folder with the given skeletons (written as GBK); an empty
// name for data.ini leaves the Name key out.
struct TemplateFixture {
    QString name;
    QString mainText;
    QString menuItemText;
    bool withDataIni = true;
};
QString makeTemplate(const QString &root, const QString &folder, const TemplateFixture &fixture);

} // namespace sitebuilder::testfiles
