/*
 * Builds byte streams in a tagged little-endian layout: a fixed magic prefix, then a map written
 * as a 32-bit entry count followed by key text and a tagged value for each entry. Each value
 * carries a one-byte tag. Booleans, integers, text, dates, lists and maps have their own
 * encodings, while any other type is streamed with QDataStream in the Qt 6.0 format and stored
 * after its byte length. The public count and text pieces let tests assemble damaged files by
 * hand.
 */
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QVariantMap>
#include <QtEndian>

// Writes preferences files as earlier versions of the app did, so tests can
// hand the reader real files of that format (and damaged ones).
class LegacyFileWriter
{
public:
    static QByteArray encode(const QVariantMap &values)
    {
        LegacyFileWriter writer;
        // The magic prefix is the whole header; the top-level map follows it directly.
        writer.m_bytes = QByteArrayLiteral("OvraPreferences1");
        writer.map(values);
        return writer.m_bytes;
    }

    // Pieces for hand-made (hostile) files.
    static QByteArray count(quint32 n)
    {
        QByteArray bytes(4, Qt::Uninitialized);
        qToLittleEndian(n, bytes.data());
        return bytes;
    }

    static QByteArray text(const QString &text)
    {
        // The count is of UTF-16 code units, not characters, and each unit takes two little-endian
        // bytes; a character outside the BMP, such as an emoji, takes two units.
        QByteArray bytes = count(quint32(text.size()));
        for (QChar c : text) {
            QByteArray unit(2, Qt::Uninitialized);
            qToLittleEndian(c.unicode(), unit.data());
            bytes += unit;
        }
        return bytes;
    }

private:
    void value(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            m_bytes += 'b';
            // The bool becomes a single byte, 0 or 1.
            m_bytes += char(value.toBool());
            return;
        case QMetaType::Int:
        // Int and LongLong are written in the same 8-byte form under the same tag.
        case QMetaType::LongLong:
            m_bytes += 'i';
            integer(value.toLongLong());
            return;
        case QMetaType::QString:
            m_bytes += 's';
            m_bytes += text(value.toString());
            return;
        case QMetaType::QDateTime:
            m_bytes += 'd';
            // Only milliseconds since the epoch are written, so the time spec or zone is not kept.
            integer(value.toDateTime().toMSecsSinceEpoch());
            return;
        case QMetaType::QVariantList:
            m_bytes += 'l';
            // The item count comes first, then each item with its own tag, by recursion.
            m_bytes += count(quint32(value.toList().size()));
            for (const QVariant &item : value.toList())
                this->value(item);
            return;
        case QMetaType::QVariantMap:
            m_bytes += 'm';
            map(value.toMap());
            return;
        default: {
            QByteArray streamed;
            QDataStream out(&streamed, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_0);
            out << value;
            m_bytes += 'v';
            // The length is the number of QDataStream bytes that follow.
            m_bytes += count(quint32(streamed.size()));
            m_bytes += streamed;
        }
        }
    }

    void map(const QVariantMap &map)
    {
        // QVariantMap iterates in key order, so entries appear sorted by key.
        m_bytes += count(quint32(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            m_bytes += text(it.key());
            value(it.value());
        }
    }

    void integer(qint64 n)
    {
        QByteArray bytes(8, Qt::Uninitialized);
        qToLittleEndian(n, bytes.data());
        m_bytes += bytes;
    }

    QByteArray m_bytes;
};
