#pragma once
// Message boxes with one "OK", Yes/No questions ("Ja"/"Nein", No the default; J and N
// answer, with or without Alt) and the beep, all behind one replaceable handler so tests
// see every message and answer questions without blocking.
#include <QString>
#include <functional>

enum class MsgKind { Information, Warning, Error, Confirmation, Plain };  // Plain: no icon

struct MessageEvent {
    MsgKind Kind;
    QString Text;
    bool YesNo;  // a question with "Ja" and "Nein"
    QString Title = {};  // empty: the caption of the kind
};

// Returns the answer to a question (true = "Ja"); ignored for plain messages.
using MessageHandler = std::function<bool(const MessageEvent&)>;

void ShowMessage(MsgKind kind, const QString& text);
bool AskYesNo(const QString& text, MsgKind kind = MsgKind::Confirmation, const QString& title = {});
void Beep();

// Replaces the handler (nullptr = the real message boxes); returns the previous one.
MessageHandler SetMessageHandler(MessageHandler handler);
using BeepHandler = std::function<void()>;
BeepHandler SetBeepHandler(BeepHandler handler);
