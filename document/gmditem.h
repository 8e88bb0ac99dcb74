#pragma once

#include <QString>
#include <QVariant>

// One typed value of a session document. An item keeps its class for life; the getters and
// setters convert between integer, real and text. Number texts always use "." as the decimal
// point, whatever the user's locale.
class GMDItem
{
public:
    virtual ~GMDItem();

    // A new item of the same class and value, owned by the caller.
    virtual GMDItem* copy() const = 0;

    virtual int toInt() const = 0;
    virtual double toDouble() const = 0;
    virtual QString toString() const = 0;
    virtual QVariant toVariant() const = 0;

    virtual void setValue(int value) = 0;
    virtual void setValue(double value) = 0;
    virtual void setValue(const QString& value) = 0;

    // Shared conversions of the item classes.
    // Base-10 integer of a text (QString or QStringRef); 0 when it does not convert.
    template<class Text>
    static int textToInt(const Text& text)
    {
        int value = 0;
        if (readShortInteger(text.unicode(), text.size(), value))
            return value;
        bool ok = false;
        value = text.toInt(&ok, 10);
        return ok ? value : 0;
    }
    // Real of a text ("C" locale); 0 when it does not convert.
    template<class Text>
    static double textToDouble(const Text& text)
    {
        double value = 0;
        if (readShortDecimal(text.unicode(), text.size(), value))
            return value;
        bool ok = false;
        value = text.toDouble(&ok);
        return ok ? value : 0.0;
    }
    // The quick forms of the two conversions, for the texts that make up nearly all of a
    // document: one to nine digits, perhaps after a minus (an integer), and digits, a point
    // and digits, fifteen digits at most (a real). They give what toInt() and toDouble() give;
    // false for any other text.
    static bool readShortInteger(const QChar* text, int size, int& value);
    static bool readShortDecimal(const QChar* text, int size, double& value);
    // A real truncated toward zero; out of range or not a number gives -2147483648, so the
    // result never depends on undefined conversions.
    static int truncateToInt(double value);

protected:
    GMDItem() = default;
    GMDItem(const GMDItem&) = default;
    GMDItem& operator=(const GMDItem&) = default;
};
