// files_test.cpp: the Windows files under Wine, run in an empty folder of their own: names of
// devices and folders are refused before anything opens them, a replacement takes the name whole or
// not at all, a name in Windows-1252 lands as the same name in UTF-16, and a temporary is removed
// only when its writer is gone. Prints each failed check; the exit status is 1 when any failed.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/files/posix_files.h"
#include "platform/files/replacing_writer.h"
#include "platform/kernel/host_files.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::printf("FAILED: %s\n", what.c_str());
    ++failures;
}

std::string Read(const wchar_t* name) {
    std::FILE* f = _wfopen(name, L"rb");
    if (f == nullptr) return "<missing>";
    std::string bytes;
    char chunk[256];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        bytes.append(chunk, got);
    std::fclose(f);
    return bytes;
}

void Put(const wchar_t* name, const std::string& bytes) {
    std::FILE* f = _wfopen(name, L"wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

bool Exists(const wchar_t* name) {
    struct _stat64 info;
    return _wstat64(name, &info) == 0;
}

void RefusalsOfDevicesAndFolders() {
    _wmkdir(L"folder");
    struct Case {
        const char* name;
        int error;
    };
    const Case cases[] = {
        {"NUL", ENXIO},       {"con", ENXIO},
        {"COM1.txt", ENXIO},  {"folder\\aux.log", ENXIO},
        {"LPT9 .sav", ENXIO}, {"\\\\.\\NUL", ENXIO},
        {"//./CON", ENXIO},   {"CONOUT$", ENXIO},
        {"folder", EISDIR},   {"folder\\", EISDIR},
    };
    for (const Case& c : cases) {
        errno = 0;
        int fd = files::OpenRegularFile(c.name, O_RDONLY);
        Check(fd < 0 && errno == c.error,
              std::string("opening ") + c.name + " is refused with " + std::to_string(c.error) +
                  " (got fd " + std::to_string(fd) + ", errno " + std::to_string(errno) + ")");
        if (fd >= 0) _close(fd);
        std::string reason;
        files::ReplacingWriter writer;
        Check(!writer.Begin(c.name, &reason) && !reason.empty(),
              std::string("writing over ") + c.name + " is refused with a reason");
    }
    // Names that only look like a device are files.
    for (const char* name : {"console.txt", "nul1", "com10", "mycon"}) {
        std::string reason;
        Check(files::ReplaceFile(name, "x", &reason), std::string(name) + " is a file: " + reason);
    }
}

void ReplacementsWholeOrNotAtAll() {
    std::string reason;
    Check(files::ReplaceFile("game.sav", "first", &reason), "a new file is written: " + reason);
    Check(Read(L"game.sav") == "first", "the new file holds its bytes");
    Check(files::ReplaceFile("game.sav", "second, longer", &reason), "it is replaced: " + reason);
    Check(Read(L"game.sav") == "second, longer", "the replaced file holds the new bytes");
    {
        files::ReplacingWriter writer;
        Check(writer.Begin("game.sav", &reason), "a writer begins over it");
        writer.Write("never", 5);
        writer.Abandon();
    }
    Check(Read(L"game.sav") == "second, longer", "an abandoned write leaves the old file");
    _wchmod(L"game.sav", _S_IREAD);
    Check(!files::ReplaceFile("game.sav", "third", &reason), "a read-only file is not replaced");
    Check(Read(L"game.sav") == "second, longer", "the read-only file keeps its bytes");
    _wchmod(L"game.sav", _S_IREAD | _S_IWRITE);
    Check(!files::ReplaceFile("missing\\game.sav", "x", &reason), "a missing folder fails");
}

void NamesInTheProgramsCodePage() {
    // "café.sav" as the program names it (Windows-1252), a host path in UTF-8, a file in UTF-16.
    std::string path;
    Check(kernel::HostPathOf("caf\xE9.sav", &path), "the name has a host path");
    std::string reason;
    Check(files::ReplaceFile(path, "accented", &reason), "the accented name is written: " + reason);
    Check(Read(L"caf\u00E9.sav") == "accented", "it lands under the same name in UTF-16");
}

void StaleTemporariesAlone() {
    Put(L"old.sav", "old");
    Put(L"old.sav.tmp-4000000-1", "left by a writer that was killed");
    files::Replacement live;
    Check(files::BeginReplacement("old.sav", nullptr, 0, &live), "a temporary is made");
    files::RemoveStaleTemporaries("old.sav");
    Check(!Exists(L"old.sav.tmp-4000000-1"), "a temporary no one has open is removed");
    const std::wstring liveName(live.temporary.begin(), live.temporary.end());
    Check(Exists(liveName.c_str()), "a live writer's temporary is kept");
    _write(live.fd, "new", 3);
    Check(files::CommitReplacement(&live), "the live writer commits");
    Check(Read(L"old.sav") == "new" && !Exists(liveName.c_str()),
          "its file takes the name and its temporary is gone");
}

// The settings and the data files alike go to %APPDATA%\Morvaine.
void SettingsAndDataUnderAppData() {
    struct Folder {
        const char* what;
        const char* variable;
        const char* underHome;
    };
    const Folder folders[] = {{"settings", "XDG_CONFIG_HOME", ".config"},
                              {"data", "XDG_DATA_HOME", ".local/share"}};
    for (const Folder& f : folders) {
        _wputenv(L"APPDATA=C:\\Users\\player\\AppData\\Roaming");
        const std::string folder = files::UserFolder(f.variable, f.underHome, "morvaine");
        Check(folder == "C:\\Users\\player\\AppData\\Roaming\\Morvaine",
              std::string("the ") + f.what + " folder is %APPDATA%\\Morvaine (got " + folder + ")");
        _wputenv(L"APPDATA=");
        Check(files::UserFolder(f.variable, f.underHome, "morvaine").empty(),
              std::string("without %APPDATA% there is no ") + f.what + " folder");
    }
    for (const char* name : {"a\\b.ini", "c:b.ini", "a/b.ini"})
        Check(files::HasFolderPart(name), std::string(name) + " names a folder");
    Check(!files::HasFolderPart("tavrine.ini"), "a bare name names no folder");
}

}  // namespace

int main() {
    RefusalsOfDevicesAndFolders();
    ReplacementsWholeOrNotAtAll();
    NamesInTheProgramsCodePage();
    StaleTemporariesAlone();
    SettingsAndDataUnderAppData();
    std::printf(failures == 0 ? "files: every check passed\n" : "files: %d checks failed\n",
                failures);
    return failures == 0 ? 0 : 1;
}
