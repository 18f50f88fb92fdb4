// The running window's answer as a later start reads it: the first line back,
// its end included, as the channel hands it over. Every command ends with a
// status it may end with, the terminal is shown nothing that steers it, and an
// answer reads back the same once written again.
#include "FuzzCheck.h"
#include "app/CommandLine.h"
#include "app/InstanceLines.h"

#include <QCoreApplication>
#include <initializer_list>

namespace {

using namespace sd;

bool endsWithOneOf(Command::Kind kind, bool ok, const QByteArray& text,
                   std::initializer_list<int> statuses)
{
    Command command;
    command.kind = kind;
    const int status = endWithAnswer(command, ok, text);
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

bool isPrintable(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0);
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("shutdown-timer"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray received = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))
                                    .left(SingleInstance::MaxLine);
    const qsizetype end = received.indexOf('\n');
    if (end < 0)
        return 0;
    const std::optional<SingleInstance::Answer> answer = parsedAnswer(received.left(end + 1));
    if (!answer)
        return 0;
    FUZZ_CHECK(isPrintable(printable(answer->text)));
    if (!answer->text.contains('\r'))
        FUZZ_CHECK(parsedAnswer(answerLine(*answer)) == answer);

    using Kind = Command::Kind;
    if (!answer->ok) {
        for (const Kind kind : {Kind::Arm, Kind::Wait, Kind::Stop, Kind::Status})
            FUZZ_CHECK(endsWithOneOf(kind, false, answer->text, {ExitStatus::Refused}));
        return 0;
    }
    FUZZ_CHECK(endsWithOneOf(Kind::Arm, true, answer->text, {ExitStatus::Done}));
    FUZZ_CHECK(endsWithOneOf(Kind::Wait, true, answer->text, {ExitStatus::Done}));
    FUZZ_CHECK(
        endsWithOneOf(Kind::Stop, true, answer->text, {ExitStatus::Done, ExitStatus::TooLate}));
    FUZZ_CHECK(
        endsWithOneOf(Kind::Status, true, answer->text, {ExitStatus::Done, ExitStatus::Idle}));
    return 0;
}
