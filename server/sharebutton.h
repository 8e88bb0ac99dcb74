#pragma once

#include "server/sharehelper.h"

#include <QToolButton>

#include <functional>

// A tool-bar button whose menu shares what its owner supplies on Facebook, Twitter, Telegram
// or by e-mail. The owner's callback fills the title, the content (Base64 text of the picture
// or document) and its type ("pdf" for documents, empty for PNG pictures); an empty content
// means it could not be made and the share stops with "Error sharing.".
class ShareButton : public QToolButton
{
    Q_OBJECT

public:
    using ContentCallback = std::function<void(QString& title, QString& content, QString& type)>;

    ShareButton(QWidget* parent, ContentCallback callback);

    // One share to the target, as the menu's action of that type does.
    void shareTo(ShareHelper::ShareType type);

private:
    // The trimmed address the user typed; empty when cancelled, empty or invalid.
    QString askEmailAddress();
    void showMessage(bool critical, const QString& text);

    ContentCallback m_callback;
};
