// A date-time picker that holds a whole date-time value and shows part of it.
#pragma once

#include "platform/core/DateTime.h"

#include <QDateTimeEdit>

namespace sd {

class TDateTimePicker final : public QDateTimeEdit
{
    Q_OBJECT
public:
    enum class Kind
    {
        Date,
        Time
    };

    explicit TDateTimePicker(Kind kind, TDateTime value, QWidget* parent = nullptr);

    // Reading either gives the whole held value.
    TDateTime Date() const { return m_value; }
    TDateTime Time() const { return m_value; }
    // Keeps the held time of day and takes the date of v.
    void SetDate(TDateTime v);
    // Keeps the held date and takes the time of day of v.
    void SetTime(TDateTime v);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void applyLocaleFormat();
    void setHeld(TDateTime value);
    void takeUserEdit(const QDateTime& shown);
    bool isSeparatorKey(const QKeyEvent& event) const;
    bool pasteWhole();
    void moveToSection(int index);

    Kind m_kind;
    TDateTime m_value;
    bool m_showing = false;
    // Set while a Tab or Backtab key is handled: only those leave the picker.
    bool m_tabbing = false;
    // The last key filled a field and the editor moved on to the next one by
    // itself; a separator typed now belongs to the field just left.
    bool m_movedOnByTyping = false;
};

} // namespace sd
