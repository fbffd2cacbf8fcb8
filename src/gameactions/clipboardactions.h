/*
 * Carries requests to copy, select or save text, without touching the clipboard or a file itself.
 * The copy actions share a base that holds the text and differ in their type numbers, so a
 * receiver can read the text through the base and decide by getType what to do with it. The two
 * save actions hold their content and a file name, and can be given a confirmation after
 * construction.
 */
#pragma once

#include "gameactions/gameaction.h"

#include <QColor>
#include <QJsonDocument>
#include <QString>

#include <optional>
#include <utility>

// Copying texts to the clipboard and saving them to files.

namespace marok::gameactions {

// Can be created directly with any type number, or through the subclasses below, which fix theirs.
// Code that casts to this class receives all of them and must check getType before copying.
class TGameActionCopyTextToClipboard : public IGameAction
{
public:
    TGameActionCopyTextToClipboard(int typeId, QString text)
        : m_typeId(typeId)
        , m_text(std::move(text))
    {
    }
    int getType() const override { return m_typeId; }
    QString getText() const { return m_text; }

private:
    int m_typeId;
    QString m_text;
};

class TGameActionCopyChatEntryToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 58;
    explicit TGameActionCopyChatEntryToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

class TGameActionCopyCreatureNameToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 59;
    explicit TGameActionCopyCreatureNameToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

// Holds the same data as the confirmation request below; only the number, 142 here and 143 there,
// separates the two.
class TGameActionCopyTrustedTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 142;
    explicit TGameActionCopyTrustedTextToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

class TGameActionRequestConformationForCopyingTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 143;
    explicit TGameActionRequestConformationForCopyingTextToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

// This action and the next carry no text or source, so the handler must know which selection is
// meant.
class TGameActionSelectAllText : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 139;
    TGameActionSelectAllText()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionRequestCopySelectedTextToClipboard : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 140;
    TGameActionRequestCopySelectedTextToClipboard()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// The chat line that tells the player where a saved file went, shown only once the file is
// written; a failed write is told in the same colour instead.
struct TSavedFileConfirmation
{
    QString text;
    // A default-constructed QColor is invalid, so set a colour along with the text.
    QColor colour;
};

class TGameActionSaveTextToFile : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 287;
    // Both parameters are strings, so the compiler does not notice when text and file name are
    // swapped.
    TGameActionSaveTextToFile(QString text, QString fileName)
        : TGameActionSimple(TYPE_ID)
        , m_text(std::move(text))
        , m_fileName(std::move(fileName))
    {
    }
    QString getText() const { return m_text; }
    QString getFileName() const { return m_fileName; }
    // The reference points into the action; copy the value if it must outlive it. It is empty
    // until setConfirmation is called, so test it before use.
    const std::optional<TSavedFileConfirmation>& getConfirmation() const { return m_confirmation; }
    // A second call replaces the earlier confirmation.
    void setConfirmation(TSavedFileConfirmation confirmation) { m_confirmation = std::move(confirmation); }

private:
    QString m_text;
    QString m_fileName;
    std::optional<TSavedFileConfirmation> m_confirmation;
};

// Shares no file-name base with the text variant, so 287 and 288 need separate handling. Turning
// the document into bytes is left to the receiver.
class TGameActionSaveJsonDocumentToFile : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 288;
    TGameActionSaveJsonDocumentToFile(QJsonDocument document, QString fileName)
        : TGameActionSimple(TYPE_ID)
        , m_document(std::move(document))
        , m_fileName(std::move(fileName))
    {
    }
    QJsonDocument getDocument() const { return m_document; }
    QString getFileName() const { return m_fileName; }
    const std::optional<TSavedFileConfirmation>& getConfirmation() const { return m_confirmation; }
    void setConfirmation(TSavedFileConfirmation confirmation) { m_confirmation = std::move(confirmation); }

private:
    QJsonDocument m_document;
    QString m_fileName;
    std::optional<TSavedFileConfirmation> m_confirmation;
};

}  // namespace marok::gameactions
