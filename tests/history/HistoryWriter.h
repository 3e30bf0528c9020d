#pragma once

#include "history/CalcManager.h"
#include "localization/LocalizedText.h"

#include <QStringList>

// The history as the crash tests follow it: the LaTeX texts, newest first,
// and the part text of the calculate screen's snapshot.
struct HistoryModel
{
    QStringList latexStrings;
    QString current;

    friend bool operator==(const HistoryModel &, const HistoryModel &) = default;
};

// The changes a writer process makes, one stored operation per step, and
// the same steps on a model: a test replays the steps a killed writer
// reported as done and compares with what the next start finds.
class HistoryWriter
{
public:
    // Problems of different runs never meet.
    explicit HistoryWriter(QString run)
        : m_run(std::move(run))
    {
    }

    static Calculation problem(const QString &latex, const QString &partText)
    {
        return Calculation(latex, {{localizedText(QStringLiteral("UIKZpart")), partText}}, {},
            {{QStringLiteral("appKey"), QStringLiteral("KZ")}});
    }

    static Calculation snapshot(const QString &partText)
    {
        return Calculation({}, {{localizedText(QStringLiteral("UIKZpart")), partText}}, {}, {});
    }

    // Step `op` (from 1) on the store.
    void step(CalcManager &manager, qint64 op) const
    {
        const qsizetype size = manager.calculations().size();
        switch (kindOf(op, size)) {
        case Kind::Add:
            manager.addCalculation(problem(latexOf(op), QString::number(op)), true);
            break;
        case Kind::RemoveLast:
            manager.removeCalculation(size - 1);
            break;
        case Kind::Swap:
            manager.swapCalculations(0, size - 1);
            break;
        case Kind::Snapshot:
            manager.setCurrentCalculation(snapshot(QString::number(op)));
            break;
        }
    }

    // The same step on the model.
    void step(HistoryModel &model, qint64 op) const
    {
        QStringList &list = model.latexStrings;
        switch (kindOf(op, list.size())) {
        case Kind::Add:
            list.prepend(latexOf(op));
            break;
        case Kind::RemoveLast:
            list.removeLast();
            break;
        case Kind::Swap:
            list.swapItemsAt(0, list.size() - 1);
            break;
        case Kind::Snapshot:
            model.current = QString::number(op);
            break;
        }
    }

private:
    enum class Kind { Add, RemoveLast, Swap, Snapshot };

    // Enough records that a write touches several pages of the file.
    static constexpr qsizetype largestHistory = 400;

    static Kind kindOf(qint64 op, qsizetype size)
    {
        if (op % 4 == 2 || (op % 4 == 0 && size < 2))
            return Kind::Snapshot;
        if (op % 4 == 0)
            return Kind::Swap;
        return size >= largestHistory ? Kind::RemoveLast : Kind::Add;
    }

    QString latexOf(qint64 op) const { return QStringLiteral("\\frac{%1.%2}{?}").arg(m_run).arg(op); }

    QString m_run;
};
