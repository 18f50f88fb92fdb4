#include "InstancePlace.h"
#include "platform/core/TokenUser.h"
#include "platform/core/WinHandle.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <optional>
#include <vector>
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

namespace sd::instance {

namespace {

QString systemText(DWORD code)
{
    return QStringLiteral("system error %1").arg(code);
}

// The TOKEN_OWNER of this process's token: the owner of what it creates,
// which is the Administrators group rather than the user in an elevated one.
std::vector<BYTE> ownerOfOwnObjects()
{
    WinHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive()))
        return {};
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenOwner, nullptr, 0, &size);
    if (size < sizeof(TOKEN_OWNER))
        return {};
    std::vector<BYTE> owner(size);
    if (!GetTokenInformation(token.get(), TokenOwner, owner.data(), size, &size))
        return {};
    return owner;
}

// Why the kernel object behind handle may not be this user's own; empty when
// it is, or when its owner cannot be told (the pipe's listener is checked
// all the same before anything is sent to it).
QString distrustObject(HANDLE handle, const QString& name)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(handle, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return {};
    const std::vector<BYTE> user = tokenUserOf(GetCurrentProcess());
    const std::vector<BYTE> ownOwner = ownerOfOwnObjects();
    const bool own =
        !owner || (!user.empty() && EqualSid(owner, sidIn(user))) ||
        (!ownOwner.empty() &&
         EqualSid(owner, reinterpret_cast<const TOKEN_OWNER*>(ownOwner.data())->Owner));
    LocalFree(descriptor);
    return own ? QString() : QStringLiteral("%1 is another user's").arg(name);
}

QString distrustDirectory(const QString& directory)
{
    if (directory.isEmpty())
        return QStringLiteral("there is no folder for temporary files");
    if (!QFileInfo(directory).isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(directory));
    return {};
}

} // namespace

struct SessionLock::State
{
    std::wstring name;
    // Open for the whole run; the system closes it when the process ends,
    // however it ends, and the mutex goes with the last handle.
    std::optional<WinHandle> mutex;
};

SessionLock::SessionLock(const QString& directory, const QString& key)
    : m_state(std::make_unique<State>())
{
    // In the session's own namespace, named as the pipe is, so that the
    // guards of different folders stay apart.
    m_state->name = (QStringLiteral("Local\\") + serverName(directory, key)).toStdWString();
}

SessionLock::~SessionLock() = default;

SessionLock::Outcome SessionLock::tryLock(std::chrono::milliseconds wait, QString* reason)
{
    if (m_state->mutex)
        return Outcome::Taken;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        HANDLE mutex = CreateMutexW(nullptr, FALSE, m_state->name.c_str());
        const DWORD error = GetLastError();
        if (!mutex) {
            if (reason)
                *reason = error == ERROR_ACCESS_DENIED
                              ? QStringLiteral("%1 is another user's").arg(name())
                              : QStringLiteral("%1: %2").arg(name(), systemText(error));
            return Outcome::Failed;
        }
        if (error != ERROR_ALREADY_EXISTS) {
            m_state->mutex.emplace(mutex);
            return Outcome::Taken;
        }
        const QString distrust = distrustObject(mutex, name());
        CloseHandle(mutex);
        if (!distrust.isEmpty()) {
            if (reason)
                *reason = distrust;
            return Outcome::Failed;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return Outcome::Held;
        // A window that is ending lets go of it in a moment.
        Sleep(10);
    }
}

QString SessionLock::name() const
{
    return QString::fromStdWString(m_state->name);
}

QString serverName(const QString& directory, const QString& key)
{
    // Pipe names are one namespace for the whole machine: the folder's name
    // keeps the guards of different folders apart, as files in them are.
    const QByteArray folder = QDir::cleanPath(QDir(directory).absolutePath()).toLower().toUtf8();
    const QByteArray digest =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return key + u'-' + QString::fromLatin1(digest);
}

// The folder for temporary files is the user's own; the pipe is made for the
// user alone (QLocalServer::UserAccessOption), and who listens on it is
// checked on every connection (distrustPeer).
QString distrustPlaces(const QString& directory, const QString&, const QString&)
{
    return distrustDirectory(directory);
}

QString distrustServer(const QString& directory, const QString&)
{
    return distrustDirectory(directory);
}

QString distrustPeer(qintptr pipe)
{
    // Anyone may create a pipe of any name first; only this user's own
    // process in this session is the window.
    ULONG process = 0;
    if (!GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(pipe), &process))
        return QStringLiteral("cannot tell who listens: %1").arg(systemText(GetLastError()));
    DWORD ownSession = 0;
    DWORD peerSession = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &ownSession) ||
        !ProcessIdToSessionId(process, &peerSession) || ownSession != peerSession)
        return QStringLiteral("process %1, which listens, is in another session").arg(process);
    const WinHandle peer(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    const std::vector<BYTE> own = tokenUserOf(GetCurrentProcess());
    const std::vector<BYTE> theirs = peer.get() ? tokenUserOf(peer.get()) : std::vector<BYTE>();
    if (own.empty() || theirs.empty() || !EqualSid(sidIn(own), sidIn(theirs)))
        return QStringLiteral("process %1, which listens, is another user's").arg(process);
    return {};
}

QString sessionDirectory()
{
    return QDir::tempPath();
}

QString sessionKey()
{
    // The same user in two sessions (two desktops, Remote Desktop) has two windows.
    QString user = QStringLiteral("unknown");
    const std::vector<BYTE> own = tokenUserOf(GetCurrentProcess());
    LPWSTR text = nullptr;
    if (!own.empty() && ConvertSidToStringSidW(sidIn(own), &text)) {
        user = QString::fromWCharArray(text);
        LocalFree(text);
    }
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return QStringLiteral("shutdown-timer-%1-%2").arg(user).arg(session);
}

} // namespace sd::instance
