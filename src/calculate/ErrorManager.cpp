/*
 * Reports calculator input errors. showError logs an analytics event, colours the given fields'
 * frames and shows a toast built by message from a key of the form key§arg0§arg1. The frames stay
 * until resetFieldFrames sets every registered field that still exists back to Normal.
 */
#include "calculate/ErrorManager.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "look/ViewManager.h"
#include "calculate/InputField.h"
#include "localization/LocalizedText.h"

#include <QDebug>

namespace {
const QString notEnoughInputValues = QStringLiteral("notEnoughInputValues");
}

ErrorManager &ErrorManager::shared()
{
    static ErrorManager instance;
    return instance;
}

void ErrorManager::showError(const QString &errorKey, const QList<InputField *> &fields)
{
    AnalyticsLogger::logEvent(QString::fromLatin1(AnalyticsManager::ovraGotError),
                              {{QString::fromLatin1(AnalyticsManager::errorCaseKey), errorKey}});

    InputField::Frame frame = InputField::Frame::Error;
    // Only the not-enough-inputs key gets the milder Warning frame; every other key marks the
    // fields with Error.
    if (errorKey == notEnoughInputValues) {
        qDebug().noquote() << "INPUT: NOT ENOUGH INPUT VALUES";
        frame = InputField::Frame::Warning;
    } else {
        qDebug().noquote() << "INPUT ERROR: " + errorKey;
    }
    for (InputField *field : fields)
        field->setFrame(frame);

    const QString text = message(errorKey);
    if (!text.isEmpty())
        ViewManager::showToast(text);
}

void ErrorManager::resetFieldFrames()
{
    for (InputField *field : std::as_const(allFields)) {
        if (field)
            field->setFrame(InputField::Frame::Normal);
    }
}

QString ErrorManager::message(const QString &errorKey)
{
    // SkipEmptyParts drops empty pieces, so "§x" yields the key x and an empty key yields nothing.
    // For "tooBig§5", the key's text has "%0" replaced by 5.
    const QStringList pieces = errorKey.split(QChar(u'§'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return {};
    QString text = localizedText(pieces[0], pieces[0]);
    // With four or more pieces, no placeholder is replaced.
    if (pieces.size() == 2 || pieces.size() == 3)
        text.replace(QStringLiteral("%0"), pieces[1]);
    if (pieces.size() == 3)
        text.replace(QStringLiteral("%1"), pieces[2]);
    return text;
}
