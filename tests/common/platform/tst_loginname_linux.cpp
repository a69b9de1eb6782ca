// The login name from the environment: USERNAME where set, then USER, then LOGNAME.

#include "platform/loginname.h"

#include <QtTest/QTest>

class LoginNameTest : public QObject
{
    Q_OBJECT

private slots:
    void firstSetVariableWins_data();
    void firstSetVariableWins();
};

void LoginNameTest::firstSetVariableWins_data()
{
    QTest::addColumn<QStringList>("values"); // USERNAME, USER, LOGNAME; "-" leaves one unset
    QTest::addColumn<QString>("expected");

    // USERNAME differs from the other two, so the result shows which variable was used.
    QTest::newRow("USERNAME") << QStringList{"crew", "root", "root"} << "crew";
    QTest::newRow("USER") << QStringList{"-", "pit", "root"} << "pit";
    // A variable that is set but empty is passed over like an unset one: "" gives way to "pit".
    QTest::newRow("empty USERNAME skipped") << QStringList{"", "pit", "root"} << "pit";
    QTest::newRow("LOGNAME") << QStringList{"-", "-", "box"} << "box";
    QTest::newRow("none") << QStringList{"-", "-", "-"} << "";
}

void LoginNameTest::firstSetVariableWins()
{
    QFETCH(QStringList, values);
    const std::array variables{"USERNAME", "USER", "LOGNAME"};
    // Each row sets or unsets all three, so the login that runs the test cannot show through. The
    // position in values picks the variable: index 0 is USERNAME, 2 is LOGNAME.
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if (values.at(qsizetype(i)) == QLatin1String("-"))
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], values.at(qsizetype(i)).toUtf8());
    }
    QTEST(vardix::loginName(), "expected");
}

QTEST_GUILESS_MAIN(LoginNameTest)
#include "tst_loginname_linux.moc"
