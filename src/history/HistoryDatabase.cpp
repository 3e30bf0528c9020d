#include "history/HistoryDatabase.h"

#include "preferences/SetAside.h"
#include "preferences/StorageProblems.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <functional>

namespace {

constexpr int schemaVersion = 1;
// Records take a few hundred bytes. A longer value is damage and is never
// loaded, whatever length the file declares for it.
constexpr int maxValueLength = 1024 * 1024;
const QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000");

const QString createCalculations = QStringLiteral(
    "CREATE TABLE Calculations(position INTEGER PRIMARY KEY, _latexString TEXT NOT NULL, "
    "inputParameters TEXT NOT NULL, solutionSteps TEXT NOT NULL, setupParameter TEXT NOT NULL)");
const QString createSingleCalculations = QStringLiteral(
    "CREATE TABLE SingleCalculations(name TEXT PRIMARY KEY, _latexString TEXT NOT NULL, "
    "inputParameters TEXT NOT NULL, solutionSteps TEXT NOT NULL, setupParameter TEXT NOT NULL) "
    "WITHOUT ROWID");
const QString selectCalculations = QStringLiteral(
    "SELECT position, _latexString, inputParameters, solutionSteps, setupParameter "
    "FROM Calculations ");
const QString insertCalculation = QStringLiteral(
    "INSERT INTO Calculations(position, _latexString, inputParameters, solutionSteps, "
    "setupParameter) VALUES(?, ?, ?, ?, ?)");
const QString storeSingleCalculation = QStringLiteral(
    "INSERT OR REPLACE INTO SingleCalculations(name, _latexString, inputParameters, "
    "solutionSteps, setupParameter) VALUES(?, ?, ?, ?, ?)");

const QString currentCalculationName = QStringLiteral("CurrentCalculation");
const QString currentSelectedCalculationName = QStringLiteral("CurrentSelectedCalculation");

enum class Failure { None, Damage, Access };

// Damage is what the file holds; anything else (locks, permissions, a full
// disk) says nothing about its contents.
Failure failureOf(const QSqlError &error)
{
    if (!error.isValid())
        return Failure::None;
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
        return Failure::Damage;
    default:
        return Failure::Access;
    }
}

QString jsonText(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

QString inputParametersJson(const Calculation::InputParameters &inputs)
{
    QJsonObject object;
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        object.insert(it.key(), it.value());
    return jsonText(QJsonDocument(object));
}

QString solutionStepsJson(const QList<QVariantMap> &steps)
{
    QJsonArray array;
    for (const QVariantMap &step : steps)
        array.append(QJsonObject::fromVariantMap(step));
    return jsonText(QJsonDocument(array));
}

// Binds a record's fields from `column` on, in the tables' column order.
void bindRecord(QSqlQuery &query, int column, const Calculation &calculation)
{
    // A null QString would be bound as SQL NULL.
    const QString &latex = calculation.latexString();
    query.bindValue(column, latex.isNull() ? QStringLiteral("") : latex);
    query.bindValue(column + 1, inputParametersJson(calculation.inputParameters()));
    query.bindValue(column + 2, solutionStepsJson(calculation.solutionSteps()));
    query.bindValue(
        column + 3, jsonText(QJsonDocument(QJsonObject::fromVariantMap(calculation.setupParameter()))));
}

std::optional<QJsonDocument> json(const QVariant &column)
{
    if (column.typeId() != QMetaType::QString)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(column.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

// Records from rows. A field that does not read takes its empty value, as
// in the stored dictionaries; a row without its LaTeX text, or whose fields
// all fail, is no record. Either way the rows count as damaged.
class RecordReader
{
public:
    std::optional<Calculation> read(const QSqlQuery &row, int column)
    {
        const QVariant latex = row.value(column);
        if (latex.typeId() != QMetaType::QString)
            return damaged<std::optional<Calculation>>();
        const int failedBefore = m_failedFields;
        Calculation calculation(latex.toString(), inputParameters(row.value(column + 1)),
            solutionSteps(row.value(column + 2)), setupParameter(row.value(column + 3)));
        if (m_failedFields - failedBefore == 3)
            return std::nullopt;
        return calculation;
    }

    bool whole = true;

private:
    Calculation::InputParameters inputParameters(const QVariant &column)
    {
        const auto document = json(column);
        if (!document || !document->isObject())
            return damaged<Calculation::InputParameters>();
        Calculation::InputParameters inputs;
        const QJsonObject object = document->object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                return damaged<Calculation::InputParameters>();
            inputs.insert(it.key(), it.value().toString());
        }
        return inputs;
    }

    QList<QVariantMap> solutionSteps(const QVariant &column)
    {
        if (column.typeId() == QMetaType::QString && column.toString() == u"[]")
            return {};
        const auto document = json(column);
        if (!document || !document->isArray())
            return damaged<QList<QVariantMap>>();
        QList<QVariantMap> steps;
        for (const QJsonValue &step : document->array()) {
            if (!step.isObject())
                return damaged<QList<QVariantMap>>();
            steps.append(step.toObject().toVariantMap());
        }
        return steps;
    }

    QVariantMap setupParameter(const QVariant &column)
    {
        if (column.typeId() != QMetaType::QString)
            return damaged<QVariantMap>();
        // Nearly every record names the same calculator.
        const QString text = column.toString();
        if (const auto known = m_setups.constFind(text); known != m_setups.cend())
            return *known;
        const auto document = json(column);
        if (!document || !document->isObject())
            return damaged<QVariantMap>();
        const QVariantMap setup = document->object().toVariantMap();
        m_setups.insert(text, setup);
        return setup;
    }

    template <typename T>
    T damaged()
    {
        whole = false;
        ++m_failedFields;
        return {};
    }

    QHash<QString, QVariantMap> m_setups;
    int m_failedFields = 0;
};

void bindSingle(QSqlQuery &query, const QString &name, const Calculation &calculation)
{
    query.bindValue(0, name);
    bindRecord(query, 1, calculation);
}

// SQLite's own check of the file's structure, and no bytes beyond the pages
// the file declares (SQLite never writes them). A check that cannot run for
// want of access says nothing about damage.
bool passesChecks(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("PRAGMA quick_check(1)")) && query.next()) {
        if (query.value(0).toString() != u"ok")
            return false;
    } else if (failureOf(query.lastError()) == Failure::Damage) {
        return false;
    }
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next())
        return failureOf(query.lastError()) != Failure::Damage;
    const qint64 pages = query.value(0).toLongLong();
    if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
        return failureOf(query.lastError()) != Failure::Damage;
    return QFileInfo(database.databaseName()).size() <= pages * query.value(0).toLongLong();
}

// Damaged pages may hand rows out of order.
void sortNewestFirst(HistoryDatabase::Contents &contents)
{
    QList<qsizetype> order(contents.positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
        [&](qsizetype a, qsizetype b) { return contents.positions.at(a) > contents.positions.at(b); });
    HistoryDatabase::Contents sorted;
    for (qsizetype i : order) {
        sorted.positions.append(contents.positions.at(i));
        sorted.calculations.append(contents.calculations.at(i));
    }
    contents.positions = sorted.positions;
    contents.calculations = sorted.calculations;
}

// Another process holds the file; waiting longer is all that would help.
bool isLock(int code)
{
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

} // namespace

struct HistoryDatabase::Statements
{
    explicit Statements(const QSqlDatabase &database)
        : begin(database)
        , commit(database)
        , rollback(database)
        , insert(database)
        , remove(database)
        , update(database)
        , removeAll(database)
        , storeSingle(database)
        , removeSingle(database)
    {
        begin.prepare(QStringLiteral("BEGIN IMMEDIATE"));
        commit.prepare(QStringLiteral("COMMIT"));
        rollback.prepare(QStringLiteral("ROLLBACK"));
        insert.prepare(insertCalculation);
        remove.prepare(QStringLiteral("DELETE FROM Calculations WHERE position = ?"));
        update.prepare(QStringLiteral(
            "UPDATE Calculations SET _latexString = ?, inputParameters = ?, solutionSteps = ?, "
            "setupParameter = ? WHERE position = ?"));
        removeAll.prepare(QStringLiteral("DELETE FROM Calculations"));
        storeSingle.prepare(storeSingleCalculation);
        removeSingle.prepare(QStringLiteral("DELETE FROM SingleCalculations WHERE name = ?"));
    }

    QSqlQuery begin, commit, rollback, insert, remove, update, removeAll, storeSingle, removeSingle;
};

struct HistoryDatabase::Loaded
{
    Contents contents;
    Failure failure = Failure::None;
    int errorCode = SQLITE_OK;
    bool whole = true;
    QString error;
};

HistoryDatabase::HistoryDatabase(QString filePath)
    : m_filePath(std::move(filePath))
    , m_connectionName(QStringLiteral("history-%1").arg(quintptr(this)))
{
}

HistoryDatabase::~HistoryDatabase()
{
    disconnect();
}

QSqlDatabase HistoryDatabase::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool HistoryDatabase::connect(bool readOnlySnapshot)
{
    disconnect();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (readOnlySnapshot) {
        // The file as it is, without the WAL index files it cannot create.
        database.setDatabaseName(QUrl::fromLocalFile(m_filePath).toString(QUrl::FullyEncoded)
            + QStringLiteral("?immutable=1"));
        database.setConnectOptions(
            connectOptions + QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        database.setDatabaseName(m_filePath);
        database.setConnectOptions(connectOptions);
    }
    if (!database.open()) {
        m_lastError = database.lastError().text();
        return false;
    }
    const QVariant handle = database.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData()))
            sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, maxValueLength);
    }
    QSqlQuery pragma(database);
    // Damaged pages are caught when read, and the file's own schema runs no code.
    pragma.exec(QStringLiteral("PRAGMA cell_size_check = ON"));
    pragma.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    // With WAL, a commit survives a crash of the app; only a power cut may
    // take the last commits back, never damage the file.
    pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    m_statements = std::make_unique<Statements>(database);
    m_writable = !readOnlySnapshot;
    return true;
}

void HistoryDatabase::disconnect()
{
    m_statements.reset();
    m_writable = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    database().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

HistoryDatabase::Loaded HistoryDatabase::load(bool records)
{
    Loaded loaded;
    const QSqlDatabase db = database();
    const auto failed = [&loaded](const QSqlError &error, bool schemaIsOurs) {
        loaded.error = error.text();
        loaded.errorCode = error.nativeErrorCode().toInt() & 0xff;
        // Without our tables, any error means the file is not what we wrote.
        loaded.failure = schemaIsOurs ? failureOf(error) : Failure::Damage;
        loaded.whole = false;
    };

    QSqlQuery query(db);
    query.setForwardOnly(true);
    int ours = 0;
    int others = 0;
    if (query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_schema LIMIT 8"))) {
        while (query.next()) {
            const QString name = query.value(1).toString();
            const QString sql = query.value(2).toString();
            const bool isOurs = query.value(0).toString() == u"table"
                && ((name == u"Calculations" && sql == createCalculations)
                    || (name == u"SingleCalculations" && sql == createSingleCalculations));
            (isOurs ? ours : others) += 1;
        }
    }
    if (query.lastError().isValid()) {
        failed(query.lastError(), true);
        return loaded;
    }
    const bool schemaIsOurs = ours == 2 && others == 0
        && query.exec(QStringLiteral("PRAGMA user_version")) && query.next()
        && query.value(0).toInt() == schemaVersion;
    loaded.whole = schemaIsOurs;

    RecordReader reader;
    Contents &contents = loaded.contents;
    QSet<qint64> positionsRead;
    // Damaged pages may repeat rows or hold rows that are no records.
    const auto readRow = [&](const QSqlQuery &row, QList<qint64> &positions,
                             QList<Calculation> &calculations, bool atEnd) {
        const qint64 position = row.value(0).toLongLong();
        const auto calculation = reader.read(row, 1);
        if (!calculation || positionsRead.contains(position)) {
            reader.whole = false;
            return;
        }
        positionsRead.insert(position);
        positions.insert(atEnd ? positions.size() : 0, position);
        calculations.insert(atEnd ? calculations.size() : 0, *calculation);
    };
    contents.recordsRead = records;
    if (records && query.exec(selectCalculations + QStringLiteral("ORDER BY position DESC"))) {
        while (query.next())
            readRow(query, contents.positions, contents.calculations, true);
    }
    if (records && query.lastError().isValid()) {
        failed(query.lastError(), schemaIsOurs);
        if (loaded.failure == Failure::Access)
            return loaded;
        // Damaged pages: read on from the other end up to them.
        QSqlQuery rest(db);
        rest.setForwardOnly(true);
        rest.prepare(selectCalculations + QStringLiteral("WHERE position < ? ORDER BY position ASC"));
        rest.addBindValue(contents.positions.isEmpty() ? std::numeric_limits<qint64>::max()
                                                       : contents.positions.last());
        QList<qint64> positions;
        QList<Calculation> calculations;
        if (rest.exec()) {
            while (rest.next())
                readRow(rest, positions, calculations, false);
        }
        contents.positions += positions;
        contents.calculations += calculations;
    }
    if (!reader.whole || loaded.failure == Failure::Damage)
        sortNewestFirst(contents);

    if (query.exec(QStringLiteral("SELECT name, _latexString, inputParameters, solutionSteps, "
                                  "setupParameter FROM SingleCalculations LIMIT 8"))) {
        while (query.next()) {
            const QString name = query.value(0).toString();
            if (name == currentCalculationName)
                contents.currentCalculation = reader.read(query, 1);
            else if (name == currentSelectedCalculationName)
                contents.currentSelectedCalculation = reader.read(query, 1);
        }
    }
    if (query.lastError().isValid()) {
        failed(query.lastError(), schemaIsOurs);
        if (loaded.failure == Failure::Access)
            return loaded;
    }

    loaded.whole = loaded.whole && reader.whole;
    if (loaded.whole)
        loaded.whole = passesChecks(db);
    return loaded;
}

std::optional<HistoryDatabase::Contents> HistoryDatabase::open(const Contents &initial)
{
    if (!QFileInfo::exists(m_filePath)) {
        if (!storeEverything(initial))
            qWarning() << "Could not create the history" << m_filePath << ":" << m_lastError;
        return initial;
    }

    Loaded loaded;
    if (connect(false))
        loaded = load(false);
    else
        loaded.failure = Failure::Access;
    if (loaded.failure == Failure::Access && !isLock(loaded.errorCode)) {
        qWarning() << "Could not open the history" << m_filePath << "for writing:" << loaded.error;
        if (connect(true))
            loaded = load(false);
        m_writable = false;
    }
    if (loaded.failure == Failure::Access) {
        qWarning() << "Could not read the history" << m_filePath << ":" << loaded.error
                   << "; it is left as it is, and changes are not saved in this run";
        disconnect();
        m_mayWrite = false;
        return std::nullopt;
    }
    if (!loaded.whole)
        return replaceDamaged(salvage());

    if (m_writable) {
        QSqlQuery journal(database());
        if (journal.exec(QStringLiteral("PRAGMA journal_mode")) && journal.next()
            && journal.value(0).toString() != u"wal")
            journal.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    return loaded.contents;
}

std::optional<HistoryDatabase::Contents> HistoryDatabase::readCalculations()
{
    const Loaded loaded = load(true);
    if (loaded.failure == Failure::Access) {
        qWarning() << "Could not read the history" << m_filePath << ":" << loaded.error
                   << "; it is left as it is, and changes are not saved in this run";
        m_mayWrite = false;
        return std::nullopt;
    }
    if (!loaded.whole)
        return replaceDamaged(salvage());
    return loaded.contents;
}

bool HistoryDatabase::containsCalculation(const QString &latexString)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT 1 FROM Calculations WHERE _latexString = ? LIMIT 1"));
    query.addBindValue(latexString);
    return query.exec() && query.next();
}

HistoryDatabase::Contents HistoryDatabase::salvage()
{
    const Loaded plain = load(true);
    // SQLite refuses a file shorter than its header says, unless told to read
    // what is there; this connection only reads.
    QSqlQuery(database()).exec(QStringLiteral("PRAGMA writable_schema = ON"));
    const Loaded lenient = load(true);
    return lenient.contents.calculations.size() > plain.contents.calculations.size()
        ? lenient.contents
        : plain.contents;
}

HistoryDatabase::Contents HistoryDatabase::replaceDamaged(const Contents &salvaged)
{
    qWarning() << "The history" << m_filePath << "could not be read whole;"
               << salvaged.calculations.size() << "records could be read";
    // Before anything is written to it, not even a checkpoint on closing.
    const QString copy = SetAside::copy(m_filePath, QStringLiteral("damaged"), {QStringLiteral("-wal")});
    disconnect();
    if (copy.isEmpty()) {
        qWarning() << "Could not copy the damaged history aside; it is left as it is, and "
                      "changes are not saved in this run";
        m_mayWrite = false;
        StorageProblems::shared().reportDamagedFile(m_filePath);
        return salvaged;
    }
    StorageProblems::shared().reportDamagedFile(copy);
    if (storeEverything(salvaged))
        qWarning() << "Replaced it with the readable records; the damaged file is copied to" << copy;
    else
        qWarning() << "Could not replace the damaged history:" << m_lastError;
    return salvaged;
}

bool HistoryDatabase::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    return false;
}

bool HistoryDatabase::transaction(const std::function<bool()> &work)
{
    if (!m_writable) {
        m_lastError = QStringLiteral("the history file is not open for writing");
        return false;
    }
    if (!exec(m_statements->begin))
        return false;
    if (work() && exec(m_statements->commit))
        return true;
    m_statements->rollback.exec();
    return false;
}

bool HistoryDatabase::insertAll(const Contents &contents)
{
    QSqlQuery insert(database());
    insert.prepare(insertCalculation);
    for (qsizetype i = 0; i < contents.calculations.size(); ++i) {
        insert.bindValue(0, contents.positions.at(i));
        bindRecord(insert, 1, contents.calculations.at(i));
        if (!exec(insert))
            return false;
    }
    QSqlQuery single(database());
    single.prepare(storeSingleCalculation);
    for (const auto &[name, calculation] :
        {std::pair{currentCalculationName, &contents.currentCalculation},
            std::pair{currentSelectedCalculationName, &contents.currentSelectedCalculation}}) {
        if (!*calculation)
            continue;
        bindSingle(single, name, **calculation);
        if (!exec(single))
            return false;
    }
    return true;
}

bool HistoryDatabase::addCalculation(
    qint64 position, const Calculation &calculation, std::optional<qint64> replacedPosition)
{
    return transaction([&] {
        if (replacedPosition) {
            m_statements->remove.bindValue(0, *replacedPosition);
            if (!exec(m_statements->remove))
                return false;
        }
        m_statements->insert.bindValue(0, position);
        bindRecord(m_statements->insert, 1, calculation);
        return exec(m_statements->insert);
    });
}

bool HistoryDatabase::removeCalculation(qint64 position)
{
    return transaction([&] {
        m_statements->remove.bindValue(0, position);
        return exec(m_statements->remove);
    });
}

bool HistoryDatabase::rewriteCalculations(const QList<std::pair<qint64, Calculation>> &rows)
{
    return transaction([&] {
        for (const auto &[position, calculation] : rows) {
            QSqlQuery &update = m_statements->update;
            bindRecord(update, 0, calculation);
            update.bindValue(4, position);
            if (!exec(update))
                return false;
        }
        return true;
    });
}

bool HistoryDatabase::removeAllCalculations()
{
    return transaction([&] { return exec(m_statements->removeAll); });
}

bool HistoryDatabase::storeSingle(Single which, const std::optional<Calculation> &calculation)
{
    const QString &name = which == Single::CurrentCalculation ? currentCalculationName
                                                              : currentSelectedCalculationName;
    return transaction([&] {
        if (!calculation) {
            m_statements->removeSingle.bindValue(0, name);
            return exec(m_statements->removeSingle);
        }
        bindSingle(m_statements->storeSingle, name, *calculation);
        return exec(m_statements->storeSingle);
    });
}

bool HistoryDatabase::storeEverything(const Contents &contents)
{
    if (!m_mayWrite) {
        m_lastError = QStringLiteral("the stored history could not be read, so it is left as it is");
        return false;
    }
    if (m_writable) {
        return transaction([&] {
            QSqlQuery clear(database());
            return clear.exec(QStringLiteral("DELETE FROM Calculations"))
                && clear.exec(QStringLiteral("DELETE FROM SingleCalculations"))
                && insertAll(contents);
        });
    }

    // No connection that may write: build a new file beside it and put it
    // in its place in one step.
    disconnect();
    m_lastError.clear();
    const QString building = m_filePath + QStringLiteral(".new");
    for (const QString suffix : {u""_qs, u"-journal"_qs, u"-wal"_qs, u"-shm"_qs})
        QFile::remove(building + suffix);
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        m_lastError = QStringLiteral("could not make the folder");
        return false;
    }
    bool built = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(building);
        QSqlQuery query(db);
        built = db.open() && query.exec(QStringLiteral("BEGIN")) && query.exec(createCalculations)
            && query.exec(createSingleCalculations)
            && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion))
            && insertAll(contents) && query.exec(QStringLiteral("COMMIT"))
            && query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next()
            && query.value(0).toString() == u"wal";
        if (!built && m_lastError.isEmpty())
            m_lastError = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
    }
    disconnect();
    std::error_code error;
    if (built) {
        // A WAL left by the file being replaced would be replayed into the new one.
        QFile::remove(m_filePath + QStringLiteral("-wal"));
        QFile::remove(m_filePath + QStringLiteral("-shm"));
        std::filesystem::rename(QFile::encodeName(building).toStdString(),
            QFile::encodeName(m_filePath).toStdString(), error);
        if (error)
            m_lastError = QString::fromStdString(error.message());
    }
    if (!built || error) {
        QFile::remove(building);
        return false;
    }
    return connect(false);
}
