#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "launcher/core/WebPages.h"

namespace {

struct AddressCase {
    const char *host;
    int page;
    const char *address;
};

class PageAddress : public ::testing::TestWithParam<AddressCase> { };

TEST_P(PageAddress, IsTheHostFollowedByThePagePath)
{
    const AddressCase &c = GetParam();
    EXPECT_EQ(launcher::web::pageAddress(QString::fromUtf8(c.host), c.page).toString(),
        QString::fromUtf8(c.address));
}

INSTANTIATE_TEST_SUITE_P(Hosts, PageAddress,
    ::testing::Values(AddressCase {"www.example.com", 1, "http://www.example.com/quorinzb/wzwj/01.htm"},
        AddressCase {"127.0.0.1:8080", 7, "http://127.0.0.1:8080/quorinzb/wzwj/07.htm"},
        AddressCase {"https://pages.example.org/", 3, "https://pages.example.org/quorinzb/wzwj/03.htm"},
        AddressCase {" http://h/base ", 2, "http://h/base/quorinzb/wzwj/02.htm"}));

TEST(HostSetting, ReadsTheHostOrFallsBackToTheDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Toolden.ini"));
    EXPECT_EQ(launcher::web::readHost(path), launcher::web::defaultHost()); // no file

    struct Case {
        const char *text;
        const char *host;
    };
    for (const Case &c : {Case {"[Web]\nHost=127.0.0.1:9\n", "127.0.0.1:9"},
             Case {"; comment\n[Web]\nHost =  pages.example.org  \n", "pages.example.org"},
             Case {"[Web]\nHost=\n", nullptr}, Case {"[Other]\nHost=x\n", nullptr}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        EXPECT_EQ(
            launcher::web::readHost(path), c.host ? QString::fromUtf8(c.host) : launcher::web::defaultHost())
            << c.text;
    }
}

} // namespace
