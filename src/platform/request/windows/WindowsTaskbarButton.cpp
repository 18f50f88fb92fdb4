// The progress on the window's task-bar button, through the shell's
// ITaskbarList3.
#include "platform/request/TaskbarButton.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <objbase.h>
#include <shobjidl.h>
#include <windows.h>

namespace sd {

namespace {

// The steps SetProgressValue is given: finer than any button is wide.
constexpr ULONGLONG ProgressSteps = 1000;

class WindowsTaskbarButton final : public TaskbarButton
{
    Q_DISABLE_COPY_MOVE(WindowsTaskbarButton)
public:
    using TaskbarButton::TaskbarButton;
    ~WindowsTaskbarButton() override
    {
        if (m_taskbar)
            m_taskbar->Release();
    }

    void setMainWindow(QWidget* window) override { m_window = window; }

    void showProgress(double done) override
    {
        const HWND window = windowHandle();
        if (!window || !taskbar())
            return;
        m_taskbar->SetProgressState(window, TBPF_NORMAL);
        m_taskbar->SetProgressValue(
            window, ULONGLONG(std::lround(std::clamp(done, 0.0, 1.0) * ProgressSteps)),
            ProgressSteps);
    }

    void hideProgress() override
    {
        const HWND window = windowHandle();
        if (window && taskbar())
            m_taskbar->SetProgressState(window, TBPF_NOPROGRESS);
    }

private:
    HWND windowHandle() const
    {
        return m_window ? reinterpret_cast<HWND>(m_window->winId()) : nullptr;
    }

    // Made at first use, on the window's thread, where Qt has already
    // initialised COM. Where Explorer is not running there is none.
    bool taskbar()
    {
        if (m_taskbar)
            return true;
        if (m_unavailable)
            return false;
        ITaskbarList3* taskbar = nullptr;
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ITaskbarList3, reinterpret_cast<void**>(&taskbar)))) {
            m_unavailable = true;
            return false;
        }
        if (FAILED(taskbar->HrInit())) {
            taskbar->Release();
            m_unavailable = true;
            return false;
        }
        m_taskbar = taskbar;
        return true;
    }

    QPointer<QWidget> m_window;
    ITaskbarList3* m_taskbar = nullptr;
    bool m_unavailable = false;
};

} // namespace

std::unique_ptr<TaskbarButton> createSystemTaskbarButton()
{
    return std::make_unique<WindowsTaskbarButton>();
}

} // namespace sd
