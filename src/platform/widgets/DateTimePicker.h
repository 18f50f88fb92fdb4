// A date-time picker that holds a whole date-time value and shows part of it.
#pragma once

#include "platform/core/DateTime.h"

#include <QDateTimeEdit>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class QValidator;

namespace sd {

class DateTimePicker final : public QDateTimeEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateTimePicker)
public:
    enum class Kind
    {
        Date,
        Time
    };

    // A field typed into counts once it is full, once the editor moves on or
    // the focus leaves, or once it has rested this long without a key.
    static constexpr std::chrono::milliseconds TypingPause{1000};
    // How long the word on a text that was not taken stays under the picker.
    static constexpr std::chrono::milliseconds RefusalShown{6000};

    explicit DateTimePicker(Kind kind, TDateTime value, QWidget* parent = nullptr);

    // The whole held value, whichever part the picker shows.
    TDateTime value() const { return m_value; }
    // Keeps the held time of day and takes the date of v.
    void setDatePart(TDateTime v);
    // Keeps the held date and takes the time of day of v.
    void setTimePart(TDateTime v);

    // Takes what the picker shows as its value now, a field still being typed
    // into included.
    void commitEdit();

    // Two-digit years are read in the hundred years from 50 before to 49
    // after the year this gives; by default the year of the system's date.
    void setThisYear(std::function<int()> thisYear);

signals:
    // The user finished an edit: the picker holds value now. Values set by
    // the program do not count.
    void edited(TDateTime value);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;

private:
    void applyLocaleFormat();
    void setHeld(TDateTime value);
    void noteUserEdit();
    void takeShown();
    void takeWhenFinished();
    void takeWhenMovedOn();
    bool fieldFull(int index) const;
    bool shownTextAcceptable() const;
    void readTypedTwoDigitYear();
    void settleShown();
    bool isSeparatorKey(const QKeyEvent& event) const;
    bool pasteWhole();
    void moveToSection(int index);

    // Typing over a selection of more than one field: the text typed there
    // is read as a whole value once finished.
    void passEnterOn(QKeyEvent* event);
    bool selectionSpansFields() const;
    bool startsTypingOver(const QKeyEvent& event) const;
    void startTypingOver();
    void typeOver(QKeyEvent* event);
    void endTypingOver();
    void finishTypingOver();
    void takeWholeTypedOver();
    // What text means as the picker's whole value; with wholeOnly, only once
    // nothing more could be added to it.
    std::optional<TDateTime> typedValue(const QString& text, bool wholeOnly = false) const;
    void takeTyped(TDateTime value);
    void refuse(const QString& typed);

    Kind m_kind;
    TDateTime m_value;
    std::function<int()> m_thisYear;
    bool m_showing = false;
    // Set while a Tab or Backtab key is handled: only those leave the picker.
    bool m_tabbing = false;
    // The last key filled a field and the editor moved on to the next one by
    // itself; a separator typed now belongs to the field just left.
    bool m_movedOnByTyping = false;
    // The editor shows a value the user has changed but not yet finished, in
    // the field m_editedSection; the held value is still the one before it.
    bool m_editPending = false;
    int m_editedSection = -1;
    bool m_inKeyPress = false;
    QTimer m_typingPause;
    bool m_typingOver = false;
    // The editor's own check of what is typed into a field, set aside while
    // the text is typed over.
    QPointer<const QValidator> m_fieldValidator;
    // Says why a typed or pasted text was not taken, under the picker.
    QLabel* m_refusal = nullptr;
    QTimer m_refusalShown;
};

} // namespace sd
