// The two save files, scrambled with the device's id, each with a backup. The first byte says which files the rest
// of the input stands for: the file, its backup, or a file beside a good backup.

#include "FuzzSupport.h"
#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "services/framework/SaveGameManager.h"

using AFramework::SaveGameManager;

namespace {

class Record final : public AFramework::ISaveData {
public:
    Json GetData() const override { return value; }
    void SetData(const std::string& json) override { value = JsonRead::Parse(json).value_or(nullptr); }
    void RegisterSaveData() override {}

    Json value;
};

void Write(const std::string& name, std::string text) {
    SaveGameManager::SimpleEncrypt(text);
    Engine::Files::WriteAtomically(Engine::Storage::Folder() / name, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Engine::Log::SetEnabled(false);
        Engine::Device::Set({.uniqueId = "fuzz-device-7f3a"});
        Engine::Storage::Open(Fuzz::Folder());
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    for (const char* name : {SaveGameManager::MANDATORY_SAVE_NAME, SaveGameManager::OPTIONAL_SAVE_NAME}) {
        SaveGameManager::DeleteSave(name);
    }

    const std::string name = SaveGameManager::MANDATORY_SAVE_NAME;
    const std::string text(Fuzz::Text(data + 1, size - 1));
    const int layout = data[0] % 3;
    if (layout != 1) Write(name, text);
    if (layout == 1) Write("_" + name, text);
    if (layout == 2) Write("_" + name, R"({"_keys":["ads"],"_values":["{\"RemoveAds\":true}"]})");
    Write(SaveGameManager::OPTIONAL_SAVE_NAME, text);

    // The manager keeps them for good.
    static Record ads, optional;
    SaveGameManager& saves = SaveGameManager::I();
    saves.RegisterMandatoryData("ads", ads);
    saves.RegisterOptionalData("ads", optional);
    saves.Load();

    // Whatever was taken must survive a save and a load.
    const Json taken = ads.value;
    ads.DataChanged = optional.DataChanged = true;
    saves.Save();
    ads.value = nullptr;
    saves.Load();
    Fuzz::Check(ads.value == taken, "a record that was loaded does not survive a save");
    Fuzz::Check(SaveGameManager::EncryptBase64ToString(SaveGameManager::StringToEncryptBase64(text)) == text,
                "scrambling twice does not give the text back");
    SaveGameManager::EncryptBase64ToString(text);
    return 0;
}
