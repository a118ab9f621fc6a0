// Servers of somebody, named by a URL: only what is the program's own is made there, and it goes again.

#include "database/server/private_server.h"
#include "database/server/server_url.h"
#include "database/server/sql_connection.h"

#include "support/program.h"
#include "support/project_support.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using database::server::private_server;
using database::server::readUrl;
using database::server::server_url;
using database::server::sql_connection;
using support::program_result;
using support::runProgram;
using support::textOf;

class tst_server_urls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all") << "postgresql://ann:secret@db.example:5433/shop"
                             << QStringList{"postgresql", "db.example", "5433", "ann", "secret", "shop"}
                             << "postgresql://ann@db.example:5433/shop";
        QTest::newRow("least") << "mysql://localhost/shop"
                               << QStringList{"mysql", "localhost", "0", "", "", "shop"}
                               << "mysql://localhost/shop";
        QTest::newRow("socket") << "mariadb://root@%2Frun%2Fmysqld%2Fmysqld.sock/a%20b"
                                << QStringList{"mariadb", "/run/mysqld/mysqld.sock", "0", "root", "", "a b"}
                                << "mariadb://root@/run/mysqld/mysqld.sock/a b";
        QTest::newRow("file") << "sqlite:/tmp/a:b.db" << QStringList{"sqlite", "", "0", "", "", "/tmp/a:b.db"}
                              << "sqlite:/tmp/a:b.db";
    }
    void urls()
    {
        QFETCH(const QString, text);
        QFETCH(const QStringList, parts);
        QFETCH(const QString, shown);
        QString why;
        const auto url = readUrl(text, why);
        QVERIFY2(url, qPrintable(why));
        QCOMPARE(QStringList({url->scheme, url->host, QString::number(url->port), url->user, url->password,
                              url->database}),
                 parts);
        QCOMPARE(url->shown(), shown);
    }
    void wrongUrls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("scheme")
            << "oracle://h/d"
            << "it begins with 'oracle'; URLs begin with postgresql, mysql, mariadb or sqlite";
        QTest::newRow("database")
            << "postgresql://h"
            << "it names no database; a URL is postgresql://[user@]host[:port]/database";
        QTest::newRow("host") << "mysql:///d"
                              << "it names no host; a URL is mysql://[user@]host[:port]/database";
        QTest::newRow("file") << "sqlite:"
                              << "'sqlite:' names no file";
    }
    void wrongUrls()
    {
        QFETCH(const QString, text);
        QFETCH(const QString, reason);
        QString why;
        QVERIFY(!readUrl(text, why));
        QCOMPARE(why, reason);
        const program_result result = runProgram({"verify", m_project, "--url", text});
        QCOMPARE(result.status, 2);
        QCOMPARE(QString::fromUtf8(result.errors), "--url: " + reason + '\n');
    }

    void aSqliteFile()
    {
        const QString file = m_folder.filePath("scratch.db");
        const program_result result = runProgram({"verify", m_project, "--url", "sqlite:" + file});
        QCOMPARE(result.errors, QByteArray());
        QCOMPARE(result.status, 0);
        QVERIFY(result.output.contains("\nsqlite    SQLite 3.40.1  "));
        QVERIFY(!QFile::exists(file));
        // One of somebody is left alone.
        QVERIFY(support::writeBytes(file, "mine"));
        const program_result taken = runProgram({"verify", m_project, "--url", "sqlite:" + file});
        QCOMPARE(taken.status, 1);
        QCOMPARE(QString::fromUtf8(taken.errors),
                 "sqlite: sqlite:" + file +
                     ": the file is there already, and nothing of others is touched; name one that is not "
                     "(--skip-missing leaves it out)\n");
        QCOMPARE(support::bytesOf(file), QByteArray("mine"));
    }
    void aServerThatIsNotThere()
    {
        const program_result result =
            runProgram({"verify", m_project, "--url", "postgresql://ann:secret@127.0.0.1:1/shop"});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.errors.count('\n'), 1);
        QVERIFY2(result.errors.startsWith("postgresql: postgresql://ann@127.0.0.1:1/shop: "),
                 result.errors.constData());
        QVERIFY(!result.errors.contains("secret"));
    }
    void postgresql()
    {
        QString why;
        private_server server(QStringLiteral("postgres"));
        QStringList folders;
        const QDir versions("/usr/lib/postgresql");
        for (const QString & version : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            folders << versions.filePath(version + "/bin");
        }
        const QString initdb = database::server::findProgram("initdb", folders);
        if (initdb.isEmpty()) {
            QSKIP("PostgreSQL is not installed");
        }
        const QString data = server.folder() + "/data";
        QVERIFY2(server.runToEnd(initdb, {"-D", data, "-U", "ann", "-A", "trust", "--no-sync"}, why),
                 qPrintable(why));
        const auto connect = [&server] {
            return std::make_unique<sql_connection>("QPSQL", [&server](QSqlDatabase & db) {
                db.setHostName(server.folder());
                db.setUserName("ann");
                db.setDatabaseName("postgres");
            });
        };
        QVERIFY2(server.start(
                     database::server::findProgram("postgres", folders),
                     {"-D", data, "-k", server.folder(), "-c", "listen_addresses=", "-F"},
                     [&connect] { return connect()->isOpen(); }, why),
                 qPrintable(why));
        QVERIFY(connect()->execute("CREATE TABLE mine (id INTEGER)", why));
        const QStringList before = connect()->firstColumn("SELECT datname FROM pg_database ORDER BY 1");
        const QString url =
            "postgresql://ann@" + QString::fromLatin1(QUrl::toPercentEncoding(server.folder())) + "/postgres";
        const program_result result = runProgram({"verify", m_project, "--url", url});
        QCOMPARE(result.errors, QByteArray());
        QVERIFY2(result.output.contains("\npostgresql  PostgreSQL "), result.output.constData());
        QCOMPARE(result.status, 0);
        QCOMPARE(connect()->firstColumn("SELECT datname FROM pg_database ORDER BY 1"), before);
        QCOMPARE(connect()->firstColumn("SELECT relname FROM pg_class WHERE relname = 'mine'"),
                 QStringList{"mine"});
        // Who may not create a database is told so.
        QVERIFY(connect()->execute("CREATE ROLE bob LOGIN", why));
        const program_result refused =
            runProgram({"verify", m_project, "--url", QString(url).replace("ann@", "bob@")});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.errors.contains("permission denied to create database"), refused.errors.constData());
        QCOMPARE(refused.errors.count('\n'), 1);
    }

    void mariadb()
    {
        QString why;
        private_server server(QStringLiteral("mysql"));
        const QString install = database::server::findProgram("mariadb-install-db");
        if (install.isEmpty()) {
            QSKIP("MariaDB is not installed");
        }
        const QString data = "--datadir=" + server.folder() + "/data";
        const QString socket = server.folder() + "/s";
        QVERIFY2(server.runToEnd(
                     install,
                     {"--no-defaults", data, "--auth-root-authentication-method=normal", "--skip-test-db"},
                     why),
                 qPrintable(why));
        const auto connect = [&socket] {
            return std::make_unique<sql_connection>("QMYSQL", [&socket](QSqlDatabase & db) {
                db.setConnectOptions("UNIX_SOCKET=" + socket);
                db.setUserName("root");
                db.setDatabaseName("mysql");
            });
        };
        QVERIFY2(server.start(
                     database::server::findProgram("mariadbd", {"/usr/sbin"}),
                     {"--no-defaults", data, "--skip-networking", "--socket=" + socket,
                      "--pid-file=" + server.folder() + "/pid"},
                     [&] { return QFile::exists(socket) && connect()->isOpen(); }, why),
                 qPrintable(why));
        const QStringList before = connect()->firstColumn("SHOW DATABASES");
        const QString url =
            "mariadb://root@" + QString::fromLatin1(QUrl::toPercentEncoding(socket)) + "/mysql";
        const program_result result = runProgram({"verify", m_project, "--url", url});
        QCOMPARE(result.errors, QByteArray());
        QVERIFY2(result.output.contains("\nmariadb   MariaDB "), result.output.constData());
        QCOMPARE(result.status, 0);
        QCOMPARE(connect()->firstColumn("SHOW DATABASES"), before);
    }

    void initTestCase()
    {
        m_project = m_folder.filePath("shop.json");
        QVERIFY(support::writeBytes(
            m_project, textOf(R"({"id": 1, "name": "place", "properties": [{"id": 10, "name": "id",
                                               "type": "long", "identifier": true}]})")));
    }

private:
    QTemporaryDir m_folder;
    QString m_project;
};

QTEST_GUILESS_MAIN(tst_server_urls)

#include "tst_server_urls.moc"
