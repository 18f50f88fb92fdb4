// The icon and version record that shutdown-timer.exe carries, linked into this
// test program and read back the way Explorer reads them.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>
#include <winver.h>

namespace {

class WindowsResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::wstring path(MAX_PATH, L'\0');
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        ASSERT_GT(length, 0u);
        ASSERT_LT(length, path.size());
        path.resize(length);

        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version record, error " << GetLastError();
        m_versionInfo.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, m_versionInfo.data()));
    }

    // A value of the version record; nullptr when it is missing.
    const void* query(const std::wstring& subBlock, UINT* size)
    {
        void* value = nullptr;
        *size = 0;
        if (!VerQueryValueW(m_versionInfo.data(), subBlock.c_str(), &value, size))
            return nullptr;
        return value;
    }

    std::vector<BYTE> m_versionInfo;
};

TEST_F(WindowsResourceTest, FixedPartIsVersion1000)
{
    UINT size = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(query(L"\\", &size));
    ASSERT_NE(fixed, nullptr);
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(0, 1)));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, static_cast<DWORD>(MAKELONG(0, 1)));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(WindowsResourceTest, TranslationIsUsEnglishCodePage1252)
{
    UINT size = 0;
    const auto* translation = static_cast<const WORD*>(query(L"\\VarFileInfo\\Translation", &size));
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(size, 2 * sizeof(WORD));
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1252);
}

TEST_F(WindowsResourceTest, TextPartHoldsVersionsAndNames)
{
    const struct
    {
        const wchar_t* name;
        std::wstring value;
    } fields[] = {
        {L"FileVersion", L"0.0.0.2"},
        {L"ProductVersion", L"0.0.0.1"},
        {L"ProductName", L"Shut Down"},
        {L"FileDescription", L"Shut Down"},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(field.name)));
        UINT size = 0;
        const auto* text = static_cast<const wchar_t*>(
            query(std::wstring(L"\\StringFileInfo\\040904E4\\") + field.name, &size));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::wstring(text), field.value);
    }
}

TEST_F(WindowsResourceTest, MainIconLoadsInEverySize)
{
    for (const int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const auto icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << "error " << GetLastError();
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        const HBITMAP picture = info.hbmColor ? info.hbmColor : info.hbmMask;
        EXPECT_NE(GetObjectW(picture, sizeof bitmap, &bitmap), 0);
        EXPECT_EQ(bitmap.bmWidth, size);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

} // namespace
