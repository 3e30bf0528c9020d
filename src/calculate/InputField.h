#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of one input field of the calculate screen: its text, cursor and
// selection (QString positions), enabled state and frame colour. The QML text
// field draws it and reports the user's cursor moves back; all editing goes
// through here so it can run without a window. Its properties are final, so
// that the QML compiler can turn bindings on them into C++.
class InputField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Input fields belong to the calculate screen")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(int tag READ tag CONSTANT FINAL)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool shown READ isShown WRITE setShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged FINAL)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged FINAL)
    Q_PROPERTY(Frame frame READ frame NOTIFY frameChanged FINAL)

public:
    enum class Frame { Normal, Warning, Error };
    Q_ENUM(Frame)

    explicit InputField(int tag, QObject *parent = nullptr);

    QString text() const { return m_text; }
    // Keeps the selection inside the new text.
    void setText(const QString &text);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    int tag() const { return m_tag; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Whether the field is on screen; hidden fields take no part in the field states.
    bool isShown() const { return m_shown; }
    void setShown(bool shown);

    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }
    // Positions are clamped to the text and ordered.
    Q_INVOKABLE void setSelection(int start, int end);
    void setCursor(int position) { setSelection(position, position); }

    Frame frame() const { return m_frame; }
    void setFrame(Frame frame);

signals:
    void textChanged();
    void placeholderChanged();
    void enabledChanged();
    void shownChanged();
    void selectionChanged();
    void frameChanged();

private:
    const int m_tag;
    QString m_text;
    QString m_placeholder;
    bool m_enabled = true;
    bool m_shown = true;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    Frame m_frame = Frame::Normal;
};
