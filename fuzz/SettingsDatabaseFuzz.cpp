// The stored settings' database, as the game opens it at start-up. A damaged one is set aside and a new one begun,
// so that the game can always start and go on saving.

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/system/Files.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    Storage::Close();
    Fuzz::Reset();
    Files::WriteAtomically(Fuzz::Folder() / "settings.db", Fuzz::Text(data, size));
    Storage::Open(Fuzz::Folder());

    for (const std::string& key : Settings::Keys()) {
        Settings::AddInt(key, 1);
        Settings::GetFloat(key);
        Settings::GetString(key);
    }
    Settings::SetString("level", "after");
    Settings::Commit();
    Storage::Close();

    Storage::Open(Fuzz::Folder());
    Fuzz::Check(Settings::GetString("level") == "after", "a setting did not reach the disk");
    Storage::Close();
    return 0;
}
