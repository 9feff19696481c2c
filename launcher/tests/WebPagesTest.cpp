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

class HostSetting : public ::testing::Test {
protected:
    launcher::web::HostSetting read(const QByteArray &text)
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        return launcher::web::readHost(m_path);
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("Toolden.ini"));
};

TEST_F(HostSetting, ReadsTheHostOrFallsBackToTheDefault)
{
    const launcher::web::HostSetting none = launcher::web::readHost(m_path); // no file
    EXPECT_EQ(none.host, launcher::web::defaultHost());
    EXPECT_TRUE(none.problem.isEmpty());

    struct Case {
        const char *text;
        const char *host;
    };
    for (const Case &c : {Case {"[Web]\nHost=127.0.0.1:9\n", "127.0.0.1:9"},
             Case {"; comment\n[Web]\nHost =  pages.example.org  \n", "pages.example.org"},
             Case {"[Web]\nHost=https://pages.example.org/site\n", "https://pages.example.org/site"},
             Case {"[Web]\nHost=\n", nullptr}, Case {"[Other]\nHost=x\n", nullptr}}) {
        const launcher::web::HostSetting setting = read(c.text);
        EXPECT_EQ(setting.host, c.host ? QString::fromUtf8(c.host) : launcher::web::defaultHost()) << c.text;
        EXPECT_TRUE(setting.problem.isEmpty()) << c.text;
    }
}

// Anything but a web host would let a pane show local files or run script.
TEST_F(HostSetting, RefusesHostsThatAreNoWebAddressAndNamesTheSetting)
{
    for (const char *text : {"[Web]\nHost=file:///etc/passwd\n", "[Web]\nHost=\"file:///etc/passwd#\"\n",
             "[Web]\nHost=javascript:alert(1)\n", "[Web]\nHost=ftp://files.example.org\n",
             "[Web]\nHost=data:text/html;base64,PGI+\n", "[Web]\nHost=http://user:secret@example.org\n",
             "[Web]\nHost=\"example.org/?q=\"\n"}) {
        const launcher::web::HostSetting setting = read(text);
        EXPECT_EQ(setting.host, launcher::web::defaultHost()) << text;
        EXPECT_TRUE(setting.problem.contains(QStringLiteral("[Web] Host="))) << text;
        EXPECT_TRUE(setting.problem.contains(launcher::web::defaultHost())) << text;
        EXPECT_TRUE(setting.problem.contains(QStringLiteral("Toolden.ini"))) << text;
    }
}

} // namespace
