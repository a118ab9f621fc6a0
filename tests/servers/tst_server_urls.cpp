// Servers of somebody, named by a URL: only what is the program's own is made there, and it goes again.

#include "database/server/server_url.h"

#include "servers/server_of_somebody.h"

#include "support/program.h"
#include "support/project_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using database::server::readUrl;
using database::server::server_url;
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
        QTest::newRow("socket with password")
            << "postgresql://ann:a%3Ab@%2Frun:5433/shop"
            << QStringList{"postgresql", "/run", "5433", "ann", "a:b", "shop"}
            << "postgresql://ann@/run:5433/shop";
        QTest::newRow("address") << "mysql://[::1]:3307/shop"
                                 << QStringList{"mysql", "::1", "3307", "", "", "shop"}
                                 << "mysql://[::1]:3307/shop";
        QTest::newRow("signs in names") << "postgresql://ann%40home:p%2F%3F%23%40@h/a%40b%2Fc%3F"
                                        << QStringList{"postgresql", "h", "0", "ann@home", "p/?#@", "a@b/c?"}
                                        << "postgresql://ann@home@h/a@b/c?";
        QTest::newRow("file") << "sqlite:/tmp/a:b.db" << QStringList{"sqlite", "", "0", "", "", "/tmp/a:b.db"}
                              << "sqlite:/tmp/a:b.db";
    }
    void urls()
    {
        QFETCH(const QString, text);
        QFETCH(const QStringList, parts);
        QFETCH(const QString, shown);
        QString why;
        const auto read = readUrl(text, why);
        QVERIFY2(read, qPrintable(why));
        const server_url url = read.value_or(server_url());
        QCOMPARE(QStringList(
                     {url.scheme, url.host, QString::number(url.port), url.user, url.password, url.database}),
                 parts);
        QCOMPARE(url.shown(), shown);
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
        const QString signs =
            "a '@', '/', '?' or '#' in a name or a password is written %40, %2F, %3F or %23";
        QTest::newRow("slash in the password") << "postgresql://ann:se:c/ret@h/d" << signs;
        QTest::newRow("slash and at") << "mysql://ann:se@c/ret@h/d" << signs;
        const QString options = "options behind '?' or '#' are not taken; in the name of a database these "
                                "are written %3F and %23";
        QTest::newRow("options") << "postgresql://ann@h/d?sslmode=require" << options;
        QTest::newRow("options of a socket") << "postgresql://ann@%2Frun/d?sslmode=require" << options;
        QTest::newRow("fragment") << "mariadb://ann@h/d#x" << options;
        const QString port = "its port is no number from 1 to 65535";
        QTest::newRow("port in letters") << "postgresql://h:54x/d" << port;
        QTest::newRow("password without host") << "postgresql://ann:secret/d" << port;
        QTest::newRow("great port") << "mysql://h:65536/d" << port;
        QTest::newRow("no port") << "mysql://h:0/d" << port;
        QTest::newRow("port of an address") << "mysql://[::1]:x/d" << port;
        QTest::newRow("port of a socket") << "postgresql://ann@%2Frun:x/d" << port;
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

    void hiddenPasswords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("hidden");
        QTest::newRow("password") << QByteArray("postgresql://ann:s:c@h/d")
                                  << QByteArray("postgresql://ann:***@h/d");
        QTest::newRow("with an at") << QByteArray("mysql://ann:a@b@h:33/d%40e")
                                    << QByteArray("mysql://ann:***@h:33/d%40e");
        QTest::newRow("with a slash")
            << QByteArray("mysql://ann:a/b@h:33/d") << QByteArray("mysql://ann:***@h:33/d");
        QTest::newRow("with both") << QByteArray("mysql://ann:a@b/c@h/d")
                                   << QByteArray("mysql://ann:*****@h/d");
        QTest::newRow("without path") << QByteArray("mysql://ann:abc@h") << QByteArray("mysql://ann:***@h");
        for (const char * const same : {"postgresql://ann@h:5/d", "postgresql://h:5/d", "sqlite:a:b@c",
                                        "shop.json", "http://h/a:b@c", "", "://"}) {
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(same)))
                << QByteArray(same) << QByteArray(same);
        }
    }
    void hiddenPasswords()
    {
        QFETCH(QByteArray, text);
        QFETCH(const QByteArray, hidden);
        (void)database::server::hidePassword(text.data());
        QCOMPARE(text, hidden);
    }

    /// What is told of arguments that are wrong does not repeat a password among them.
    void passwordsInMessages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("errors");
        const QString url = "postgresql://ann:sesame@127.0.0.1:1/d";
        const QString shown = "postgresql://ann:***@127.0.0.1:1/d";
        QTest::newRow("source") << QStringList{"verify", url} << shown + ": does not exist; check the name\n";
        QTest::newRow("path") << QStringList{"dump", url}
                              << QDir::currentPath() +
                                     "/postgresql:/ann:***@127.0.0.1:1/d: does not exist; check the name\n";
        QTest::newRow("database")
            << QStringList{"check", "x.json", "--db", url}
            << "'" + shown +
                   "' is not a database; they are generic, sqlite, mysql, mariadb, postgresql, oracle, "
                   "mssqlserver, all\n";
        QTest::newRow("joined") << QStringList{"check", "x.json", "--format=" + url}
                                << "'" + shown +
                                       "' is not a value of --format; it takes text, json, sarif, github, "
                                       "gitlab, markdown\n";
    }
    void passwordsInMessages()
    {
        QFETCH(const QStringList, arguments);
        QFETCH(const QString, errors);
        QCOMPARE(QString::fromUtf8(runProgram(arguments).errors), errors);
    }

    /// Lists of processes show everybody what a program was given.
    void aPasswordInTheListOfProcesses()
    {
        int port = 0;
        const int listening = listenHere(port);
        QVERIFY(listening >= 0);
        QProcess program;
        program.start(KORVANE_PROGRAM,
                      {"import", QStringLiteral("postgresql://ann:sesame@127.0.0.1:%1/d").arg(port),
                       m_folder.filePath("new.korv")});
        const int connection = accept(listening, nullptr, nullptr);
        const QByteArray list = support::bytesOf(QStringLiteral("/proc/%1/cmdline").arg(program.processId()));
        close(connection);
        close(listening);
        QVERIFY(program.waitForFinished());
        QVERIFY2(list.contains("postgresql://ann:******@127.0.0.1:"), list.constData());
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(!errors.isEmpty() && !errors.contains("sesame"), errors.constData());
    }

    /// Where a port is named the socket that this machine's own server has is not meant.
    void aPortOfThisMachine()
    {
        int port = 0;
        const int listening = listenHere(port);
        QVERIFY(listening >= 0);
        QProcess program;
        program.start(KORVANE_PROGRAM, {"import", QStringLiteral("mysql://ann@localhost:%1/d").arg(port),
                                        m_folder.filePath("new.korv")});
        pollfd coming{listening, POLLIN, 0};
        const int came = poll(&coming, 1, 20000);
        if (came == 1) {
            close(accept(listening, nullptr, nullptr));
        }
        close(listening);
        QVERIFY(program.waitForFinished());
        QVERIFY2(came == 1, program.readAllStandardError().constData());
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
                     ": the file is there already, and nothing of others is touched; name one that is not\n");
        QCOMPARE(support::bytesOf(file), QByteArray("mine"));
    }
    void aDatabaseThatIsKept()
    {
        const QString file = m_folder.filePath("kept.db");
        const program_result result = runProgram({"verify", m_project, "--url", "sqlite:" + file, "--keep"});
        QCOMPARE(result.status, 0);
        QCOMPARE(QString::fromUtf8(result.errors), "Kept: the sqlite database " + file + '\n');
        QCOMPARE(support::run("sqlite3", {file, "SELECT count(*) FROM place"}).out, QByteArray("0\n"));
        const program_result alone = runProgram({"verify", m_project, "--keep"});
        QCOMPARE(alone.status, 2);
        QCOMPARE(alone.errors,
                 QByteArray("--keep needs --url; what is made without one goes with the program\n"));
    }
    void aDatabaseThatIsKeptOnAServer_data()
    {
        QTest::addColumn<bool>("isPostgresql");
        QTest::newRow("postgresql") << true;
        QTest::newRow("mariadb") << false;
    }
    void aDatabaseThatIsKeptOnAServer()
    {
        QFETCH(const bool, isPostgresql);
        QString why;
        const auto server =
            isPostgresql ? servers::startPostgreSqlOfSomebody(why) : servers::startMariaDbOfSomebody(why);
        if (!server) {
            QSKIP(qPrintable(why));
        }
        const program_result result = runProgram(
            {"verify", m_project, "--keep", "--url", server->url(server->owner(), server->firstDatabase())});
        QCOMPARE(result.status, 0);
        const QString beginning = "Kept: the " + server->key() + " database ";
        const QString told = QString::fromUtf8(result.errors).trimmed();
        QVERIFY2(told.startsWith(beginning + "korvane_verify_"), result.errors.constData());
        const QString kept = told.mid(beginning.size());
        QCOMPARE(server->connect(kept)->firstColumn("SELECT count(*) FROM place"), QStringList{"0"});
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
        const auto server = servers::startPostgreSqlOfSomebody(why);
        if (!server) {
            QSKIP(qPrintable(why));
        }
        const auto connect = [&server] { return server->connect("postgres"); };
        QVERIFY(connect()->execute("CREATE TABLE mine (id INTEGER)", why));
        const QStringList before = connect()->firstColumn("SELECT datname FROM pg_database ORDER BY 1");
        const QString url = server->url("ann", "postgres");
        const program_result result = runProgram({"verify", m_project, "--url", url});
        QCOMPARE(result.errors, QByteArray());
        QVERIFY2(result.output.contains("\npostgresql  PostgreSQL "), result.output.constData());
        QCOMPARE(result.status, 0);
        QCOMPARE(connect()->firstColumn("SELECT datname FROM pg_database ORDER BY 1"), before);
        QCOMPARE(connect()->firstColumn("SELECT relname FROM pg_class WHERE relname = 'mine'"),
                 QStringList{"mine"});
        // Who may not create a database is told so.
        QVERIFY(connect()->execute("CREATE ROLE bob LOGIN PASSWORD 'x'", why));
        const program_result refused =
            runProgram({"verify", m_project, "--url", QString(url).replace("ann@", "bob:x@")});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.errors.contains("ERROR:  permission denied to create database\n"),
                 refused.errors.constData());
        QCOMPARE(refused.errors.count('\n'), 1);
    }

    void mariadb()
    {
        QString why;
        const auto server = servers::startMariaDbOfSomebody(why);
        if (!server) {
            QSKIP(qPrintable(why));
        }
        const auto connect = [&server] { return server->connect("mysql"); };
        const QStringList before = connect()->firstColumn("SHOW DATABASES");
        const QString url = server->url("root", "mysql");
        const program_result result = runProgram({"verify", m_project, "--url", url});
        QCOMPARE(result.errors, QByteArray());
        QVERIFY2(result.output.contains("\nmariadb   MariaDB "), result.output.constData());
        QCOMPARE(result.status, 0);
        QCOMPARE(connect()->firstColumn("SHOW DATABASES"), before);
        // Who may not create a database is told so.
        QVERIFY(connect()->execute("CREATE USER bob@localhost", why));
        const program_result refused =
            runProgram({"verify", m_project, "--url", server->url("bob", "information_schema")});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.errors.startsWith(
                     "MariaDB 10.11: Access denied for user 'bob'@'localhost' to database 'korvane_verify_"),
                 refused.errors.constData());
        QCOMPARE(refused.errors.count('\n'), 1);
    }

    /// The scratch database goes although the connection that made it went first.
    void aConnectionThatIsEnded_data()
    {
        QTest::addColumn<bool>("isPostgresql");
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("others");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("databases");
        QTest::newRow("postgresql") << true << "SELECT pg_sleep(60);"
                                    << "SELECT pid FROM pg_stat_activity WHERE query LIKE 'SELECT pg_sleep%'"
                                    << "SELECT pg_terminate_backend(%1)"
                                    << "SELECT datname FROM pg_database ORDER BY 1";
        QTest::newRow("mariadb") << false << "SELECT sleep(60);"
                                 << "SELECT id FROM information_schema.processlist WHERE info LIKE 'SELECT "
                                    "sleep%'"
                                 << "KILL %1"
                                 << "SHOW DATABASES";
    }
    void aConnectionThatIsEnded()
    {
        QFETCH(const bool, isPostgresql);
        QFETCH(const QString, pause);
        QFETCH(const QString, others);
        QFETCH(const QString, end);
        QFETCH(const QString, databases);
        QString why;
        const auto server =
            isPostgresql ? servers::startPostgreSqlOfSomebody(why) : servers::startMariaDbOfSomebody(why);
        if (!server) {
            QSKIP(qPrintable(why));
        }
        const auto watcher = server->connect(server->firstDatabase());
        const QStringList before = watcher->firstColumn(databases);
        const QString own = m_folder.filePath("pause.js");
        QVERIFY(support::writeBytes(
            own,
            ("function exportStep(project, entity, property, enumeration, p) { return '" + pause + "'; }\n")
                .toUtf8()));
        QProcess verify;
        verify.start(KORVANE_PROGRAM, {"verify", m_project, "--custom-script", own, "--url",
                                       server->url(server->owner(), server->firstDatabase())});
        QVERIFY(verify.waitForStarted());
        QStringList found;
        const auto isPaused = [&] { return !(found = watcher->firstColumn(others)).isEmpty(); };
        QTRY_VERIFY_WITH_TIMEOUT(isPaused(), 30000);
        QVERIFY(watcher->firstColumn(databases) != before);
        QVERIFY2(watcher->execute(end.arg(found.constFirst()), why), qPrintable(why));
        QVERIFY(verify.waitForFinished());
        QCOMPARE(verify.exitCode(), 1);
        const QByteArray errors = verify.readAllStandardError();
        QVERIFY2(errors.count('\n') == 1, errors.constData());
        QVERIFY2(errors.startsWith(isPostgresql ? "PostgreSQL 15: the connection is lost (FATAL: terminating "
                                                  "connection due to administrator command"
                                                : "MariaDB 10.11: the connection is lost ("),
                 errors.constData());
        QVERIFY2(!errors.contains("57P01"), errors.constData());
        QCOMPARE(watcher->firstColumn(databases), before);
    }

    /// Servers run as another user, who may only write into the folder of the server.
    void aTemporaryFolderOfOnesOwn_data()
    {
        QTest::addColumn<QString>("database");
        QTest::newRow("mariadb") << "mariadb";
        QTest::newRow("postgresql") << "postgresql";
    }
    void aTemporaryFolderOfOnesOwn()
    {
        QFETCH(const QString, database);
        const QTemporaryDir own;
        QVERIFY(QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        const program_result result =
            runProgram({"verify", m_project, "--db", database, "--skip-missing"}, {{"TMPDIR", own.path()}});
        QCOMPARE(result.errors, QByteArray());
        QCOMPARE(result.status, 0);
    }

    void initTestCase()
    {
        m_project = m_folder.filePath("shop.json");
        QVERIFY(support::writeBytes(
            m_project, textOf(R"({"id": 1, "name": "place", "properties": [{"id": 10, "name": "id",
                                               "type": "long", "identifier": true}]})")));
    }

private:
    /// A socket of this machine that somebody may connect to; negative when there is none.
    static int listenHere(int & port)
    {
        const int listening = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in place{};
        place.sin_family = AF_INET;
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(place);
        auto * const address = reinterpret_cast<sockaddr *>(&place);
        const bool isListening = listening >= 0 && bind(listening, address, size) == 0 &&
                                 listen(listening, 1) == 0 && getsockname(listening, address, &size) == 0;
        port = ntohs(place.sin_port);
        return isListening ? listening : -1;
    }

    QTemporaryDir m_folder;
    QString m_project;
};

QTEST_GUILESS_MAIN(tst_server_urls)

#include "tst_server_urls.moc"
