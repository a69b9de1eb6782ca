// Objects saved as packaged JSON come back property by property; files that are
// missing, changed, foreign or no JSON load nothing, and names never leave the folder.

#include "service/container/packagedconfig.h"
#include "service/shell/objectserializer.h"

#include "rawfile.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtQml/QJSValue>
#include <QtTest/QTest>

// An object with properties of every kind a QML object has.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(double ratio MEMBER m_ratio)
    Q_PROPERTY(QString title MEMBER m_title)
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(QStringList tags MEMBER m_tags)
    Q_PROPERTY(QVariantMap extras MEMBER m_extras)
    Q_PROPERTY(QColor tint MEMBER m_tint)
    Q_PROPERTY(int version READ version CONSTANT)
    Q_PROPERTY(QJSValue callback READ callback WRITE setCallback)

public:
    // Has no setter, so a loaded file cannot change it. It is still written when the object is
    // saved.
    int version() const { return 7; }
    // A script value, the one kind of property that is left out of the file.
    QJSValue callback() const { return m_callback; }
    void setCallback(const QJSValue &callback) { m_callback = callback; }

    // The tests rely on these defaults: a count of 1 and the title "untitled" mean that loading
    // left the property alone.
    int m_count = 1;
    double m_ratio = 0.5;
    QString m_title = QStringLiteral("untitled");
    bool m_enabled = false;
    QStringList m_tags;
    QVariantMap m_extras;
    QColor m_tint = Qt::black;
    QJSValue m_callback;
};

// Each test saves or places a file in the store folder, loads it into a sample and compares the
// members. Where saving itself is not the subject, files are written directly in packaged form, so
// that they can hold content that save() would not produce.
class ObjectSerializerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savedObjectLoadsIntoAFreshOne();
    void fileHoldsIndentedJsonWithoutScriptValues();
    void loadTakesWhatTheFileSays_data();
    void loadTakesWhatTheFileSays();
    void unreadableFilesLoadNothing_data();
    void unreadableFilesLoadNothing();
    void clearDeletesOnlyItsFile();
    void namesOutsideTheFolderAreRefused_data();
    void namesOutsideTheFolderAreRefused();
    void saveIntoAMissingFolderWritesNothing();

private:
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    // A sample whose every writable property differs from the defaults.
    static void changeAll(Sample &sample);

    // Owns the temporary directory and deletes it when replaced. The store folder lies one level
    // below, so that names leading to the parent end in a place the tests can watch.
    std::unique_ptr<QTemporaryDir> m_root;
    QDir m_folder;
};

// Runs before every test and data row; replacing the root throws away what the row before left
// behind.
void ObjectSerializerTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("store")));
    m_folder = QDir(m_root->filePath(QStringLiteral("store")));
}

void ObjectSerializerTest::changeAll(Sample &sample)
{
    sample.setObjectName(QStringLiteral("dash"));
    sample.m_count = 42;
    sample.m_ratio = -2.25;
    // The umlaut and the quotes check that encoding and escaping survive the way through the file.
    sample.m_title = QStringLiteral("Säule \"7\"");
    sample.m_enabled = true;
    sample.m_tags = {QStringLiteral("a"), QStringLiteral("b")};
    sample.m_extras = {{QStringLiteral("depth"), 3.0}, {QStringLiteral("label"), QStringLiteral("x")}};
    sample.m_tint = QColor(QStringLiteral("#12ab34"));
}

void ObjectSerializerTest::savedObjectLoadsIntoAFreshOne()
{
    ObjectSerializer serializer(m_folder.path());
    Sample saved;
    changeAll(saved);
    // save() returns nothing, so its success shows only in the load below and the compared
    // members.
    serializer.save(&saved, QStringLiteral("panel"));

    Sample loaded;
    QVERIFY(serializer.load(&loaded, QStringLiteral("panel")));

    // objectName is a property of every QObject and is stored like the sample's own. The version
    // cannot be written and the callback is not saved, so neither is compared.
    QCOMPARE(loaded.objectName(), saved.objectName());
    QCOMPARE(loaded.m_count, saved.m_count);
    QCOMPARE(loaded.m_ratio, saved.m_ratio);
    QCOMPARE(loaded.m_title, saved.m_title);
    QCOMPARE(loaded.m_enabled, saved.m_enabled);
    QCOMPARE(loaded.m_tags, saved.m_tags);
    QCOMPARE(loaded.m_extras, saved.m_extras);
    QCOMPARE(loaded.m_tint, saved.m_tint);
}

void ObjectSerializerTest::fileHoldsIndentedJsonWithoutScriptValues()
{
    ObjectSerializer serializer(m_folder.path());
    Sample sample;
    // Gives the callback a real value, so that its absence from the file is due to its type and
    // not to being empty.
    sample.m_callback = QJSValue(5);
    serializer.save(&sample, QStringLiteral("panel"));

    const PackagedFileData file = vardix::container::readPackagedFile(filePath(QStringLiteral("panel")));
    QVERIFY(file.ok);
    // A line break followed by four spaces and a quote appears only in indented JSON; the compact
    // form has no line breaks.
    QVERIFY(file.data.contains("\n    \""));
    const QJsonObject json = QJsonDocument::fromJson(file.data).object();
    // keys() comes back sorted, hence the alphabetical order, and has no "callback". The inner
    // round brackets keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(json.keys(), (QStringList{"count", "enabled", "extras", "objectName", "ratio", "tags", "tint",
                                       "title", "version"}));
    QCOMPARE(json.value(QStringLiteral("version")).toInt(), 7);
    // Not readable as text.
    QVERIFY(!vardix::testfiles::readRaw(filePath(QStringLiteral("panel"))).contains("untitled"));
}

void ObjectSerializerTest::loadTakesWhatTheFileSays_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");

    QTest::newRow("members set") << QByteArray(R"({"count": 9, "title": "t"})") << 9 << "t";
    // A null skips its own member only; the title beside it is still taken.
    QTest::newRow("null leaves the property") << QByteArray(R"({"count": null, "title": "t"})") << 1 << "t";
    QTest::newRow("unknown member ignored") << QByteArray(R"({"nothing": 1, "count": 9})") << 9 << "untitled";
    // "many" cannot become an int, so count stays 1. Loading goes on with the other members.
    QTest::newRow("value the property refuses") << QByteArray(R"({"count": "many", "title": "t"})") << 1 << "t";
    QTest::newRow("read-only member") << QByteArray(R"({"version": 99, "count": 9})") << 9 << "untitled";
    // Valid JSON that is not an object has no members to offer, so nothing changes, yet it is not
    // a failure.
    QTest::newRow("array counts as empty") << QByteArray("[1, 2]") << 1 << "untitled";
    QTest::newRow("empty object") << QByteArray("{}") << 1 << "untitled";
}

void ObjectSerializerTest::loadTakesWhatTheFileSays()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    QFETCH(QString, title);
    // Writes the content through the packaging code directly, which makes a valid file whatever
    // JSON is inside.
    QVERIFY(vardix::container::writePackagedFile(filePath(QStringLiteral("panel")), content));
    ObjectSerializer serializer(m_folder.path());
    Sample sample;

    // True in every row, even where nothing is set: the result tells that the file could be read
    // as JSON, not that a property changed.
    QVERIFY(serializer.load(&sample, QStringLiteral("panel")));

    QCOMPARE(sample.m_count, count);
    QCOMPARE(sample.m_title, title);
    QCOMPARE(sample.version(), 7);
}

using Arrange = std::function<void(const QString &path)>;
// Needed so that a function can be a column of the test data and be fetched again.
Q_DECLARE_METATYPE(Arrange)

void ObjectSerializerTest::unreadableFilesLoadNothing_data()
{
    QTest::addColumn<Arrange>("arrange");

    QTest::newRow("never saved") << Arrange([](const QString &) {});
    // Packaged correctly, but the closing brace is missing, so only the JSON step can fail.
    QTest::newRow("not JSON") << Arrange([](const QString &path) {
        QVERIFY(vardix::container::writePackagedFile(path, R"({"count": 9)"));
    });
    // The reverse case: the JSON is sound, but the file lacks its packaging.
    QTest::newRow("plain JSON, not packaged") << Arrange([](const QString &path) {
        QVERIFY(vardix::testfiles::writeRaw(path, R"({"count": 9})"));
    });
    QTest::newRow("one byte changed") << Arrange([](const QString &path) {
        QVERIFY(vardix::container::writePackagedFile(path, R"({"count": 9})"));
        QByteArray bytes = vardix::testfiles::readRaw(path);
        // Flips the lowest bit of the middle byte. The length stays the same, so the change has to
        // be noticed from the bytes themselves.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
        QVERIFY(vardix::testfiles::writeRaw(path, bytes));
    });
    QTest::newRow("cut short") << Arrange([](const QString &path) {
        QVERIFY(vardix::container::writePackagedFile(path, R"({"count": 9})"));
        // Writes the same file back without its last five bytes.
        QVERIFY(vardix::testfiles::writeRaw(path, vardix::testfiles::readRaw(path).chopped(5)));
    });
    QTest::newRow("empty file") << Arrange([](const QString &path) { QVERIFY(vardix::testfiles::writeRaw(path, {})); });
    // Something exists under the name, but it cannot be opened as a file.
    QTest::newRow("a folder") << Arrange([](const QString &path) { QVERIFY(QDir().mkdir(path)); });
}

void ObjectSerializerTest::unreadableFilesLoadNothing()
{
    QFETCH(Arrange, arrange);
    // Prepares the path before the serializer is made, so the load meets the file in its final
    // state.
    arrange(filePath(QStringLiteral("panel")));
    ObjectSerializer serializer(m_folder.path());
    Sample sample;

    QVERIFY(!serializer.load(&sample, QStringLiteral("panel")));

    // Where the file still holds JSON it says 9, so a count of 1 shows that nothing was taken from
    // it.
    QCOMPARE(sample.m_count, 1);
}

void ObjectSerializerTest::clearDeletesOnlyItsFile()
{
    ObjectSerializer serializer(m_folder.path());
    Sample sample;
    serializer.save(&sample, QStringLiteral("first"));
    serializer.save(&sample, QStringLiteral("second"));

    serializer.clear(QStringLiteral("first"));
    // Clearing a name that was never saved must pass quietly and leave the other files alone.
    serializer.clear(QStringLiteral("never"));

    QVERIFY(!QFile::exists(filePath(QStringLiteral("first"))));
    QVERIFY(QFile::exists(filePath(QStringLiteral("second"))));
    // After clearing, the name behaves like one that was never saved.
    QVERIFY(!serializer.load(&sample, QStringLiteral("first")));
}

void ObjectSerializerTest::namesOutsideTheFolderAreRefused_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("parent") << "..";
    QTest::newRow("into the parent") << "../victim";
    QTest::newRow("into a sub-folder") << "sub/victim";
    // Expected to be refused on every platform, even where a backslash is an ordinary character in
    // a file name.
    QTest::newRow("backslash") << "..\\victim";
    QTest::newRow("absolute") << "/victim";
}

void ObjectSerializerTest::namesOutsideTheFolderAreRefused()
{
    QFETCH(QString, name);
    // Lies beside the store folder, exactly where "../victim" leads. It is a valid packaged file,
    // so a load that followed the name would succeed and set count to 9.
    const QString outside = m_root->filePath(QStringLiteral("victim"));
    QVERIFY(vardix::container::writePackagedFile(outside, R"({"count": 9})"));
    const QByteArray before = vardix::testfiles::readRaw(outside);
    // The sub-folder has to exist; otherwise "sub/victim" could fail for lack of a folder instead
    // of being refused.
    QVERIFY(m_folder.mkdir(QStringLiteral("sub")));
    ObjectSerializer serializer(m_folder.path());
    Sample sample;

    // Each of the three calls has to warn on its own: an announced message that does not come
    // fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused the name")));
    serializer.save(&sample, name);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused the name")));
    QVERIFY(!serializer.load(&sample, name));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused the name")));
    serializer.clear(name);

    QCOMPARE(sample.m_count, 1);
    // Compares the raw bytes, so neither save() nor clear() can have overwritten or deleted the
    // file outside.
    QCOMPARE(vardix::testfiles::readRaw(outside), before);
    QVERIFY(QDir(m_folder.filePath(QStringLiteral("sub"))).isEmpty());
    // The store holds no file either, so a refused name was not turned into some other name inside
    // the folder.
    QCOMPARE(m_folder.entryList(QDir::Files), QStringList());
}

void ObjectSerializerTest::saveIntoAMissingFolderWritesNothing()
{
    const QString missing = m_root->filePath(QStringLiteral("missing"));
    ObjectSerializer serializer(missing);
    Sample sample;

    serializer.save(&sample, QStringLiteral("panel"));

    // Saving does not create the folder it was given; the call returns and leaves the disk as it
    // was.
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(!serializer.load(&sample, QStringLiteral("panel")));
}

// No GUI application is needed, as QColor works as a plain value without one.
QTEST_GUILESS_MAIN(ObjectSerializerTest)

#include "tst_objectserializer.moc"
