// Stores a history of N records for the app, where the app keeps it (the
// start-up benchmark gives it a throw-away home): bench_fill_history N

#include "history/HistoryDatabase.h"
#include "preferences/StoreFiles.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int records = argc == 2 ? QByteArray(argv[1]).toInt() : -1;
    if (records < 0)
        return 2;
    // The names AppSetup gives the app.
    QCoreApplication::setOrganizationName(QStringLiteral("Ovra"));
    QCoreApplication::setApplicationName(QStringLiteral("OvraPercent"));
    HistoryDatabase::Contents contents;
    for (int i = records; i > 0; --i) {
        const QString text = QString::number(i);
        contents.calculations.append(
            Calculation(QStringLiteral("\\frac{%1}{?} = \\frac{44}{100\\%}").arg(text),
                {{QStringLiteral("Part"), text}, {QStringLiteral("Percentage"), QStringLiteral("44")}}, {},
                {{QStringLiteral("appKey"), QStringLiteral("KZ")}}));
        contents.positions.append(i);
    }
    return HistoryDatabase(StoreFiles::historyDatabase()).open(contents) ? 0 : 1;
}
