#pragma once

#include "engine/scene/Template.h"
#include "services/framework/SceneSingleton.h"

/// Loads the toy packs and decides which toy stands for each type of a level. The newest pack, while it is featured,
/// takes the first types; a running seasonal pack takes the next; the rest rotate through the common list.
class ObjectLoader final : public AFramework::SceneSingleton<ObjectLoader> {
public:
    using TemplateList = std::vector<Engine::Template>;

    /// Loads every unlocked pack and fills the pool.
    void InitTemplate();
    /// Loads them again, after the number of unlocked packs has changed.
    void UpdateTemplatesAndTempTemplates();
    /// Adds a pack to the common list.
    void UpdateTemplates(const std::string& packName);
    /// Makes it the newest pack; the one before joins the common list.
    void UpDateTempTemplates(const std::string& packName);
    void UpdateChristmasTemplates();
    void PreSpawnTemplates();

    /// The common list.
    const TemplateList& GetTemplates() const { return _templates; }
    /// The newest pack, while it is kept apart.
    const TemplateList& GetTempTemplates() const { return _tempTemplates; }

    /// Before each board: packs whose time in the limelight is over join the common list.
    void CheckAndMergeTemplatesAndTempTemplates(bool checkEvent);
    void CheckAndMergeTemplatesAndChristmasTemplates();
    void CheckAndMergeTemplatesAndEventTemplates() { CheckAndMergeTemplatesAndChristmasTemplates(); }
    void CheckUsingEventObjectTemplates();
    bool CanSpawnEventObject() const;

    /// A toy from the pool for type `index`.
    Engine::Object& SpawnNewGame(int index, int startIndex, bool& isEventObject);
    /// A saved seasonal toy comes back as it was, even after its event.
    Engine::Object& SpawnRestore(int index, int startIndex, bool isEventObject);

private:
    struct Choice {
        Engine::Template source;
        bool isEventObject = false;
    };

    void Awake() override;
    /// `seasonal` may be null.
    Choice Choose(int type, int startIndex, const TemplateList* seasonal) const;

    TemplateList _templates;
    TemplateList _tempTemplates;
    /// Emptied into the common list when the event is over.
    TemplateList christmasTemplates;
    /// Never merged.
    TemplateList christmasTemplatesTemp;
    // One of the two lists above, for new and for restored boards; null until the seasonal pack is in use.
    const TemplateList* eventObjectTemplates = nullptr;
    const TemplateList* eventObjectTemplatesTemp = nullptr;
};
