/*
 * Checks which source wins when a setting is given more than once, and that a wrong setting stops
 * the launch with a message naming it.
 */
#include "platform/desktop/files.h"
#include "platform_fixture.h"

namespace tavern {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using SettingsTest = PlatformTest;

TEST_F(SettingsTest, TheCommandLineOverridesTheHomeWhichOverridesWhatIsShipped) {
    ReplaceFile(platform->Home() / "settings.toml", "[games]\nfolder = 'mine'\nsign_in = false\n");
    // The second value contains an equals sign, so only the first one may separate key from value.
    Launch({"games.sign_in=true", R"(network.time_urls=["http://a/?b=c"])"});
    EXPECT_EQ(platform->settings.Text("games.folder"), "mine");
    EXPECT_TRUE(platform->settings.Flag("games.sign_in"));
    EXPECT_THAT(platform->http.TimeUrls(), testing::ElementsAre("http://a/?b=c"));
    // Set neither here nor in the home, so this comes from the shipped settings.
    EXPECT_TRUE(platform->device.IsNetworkReachable());
}

TEST_F(SettingsTest, AMistakeIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"games.signin=true", "no setting \"games.signin\""},
        {"games.sign_in=1", "\"games.sign_in\" must be true or false"},
        {"network.time_urls=[1]", "\"network.time_urls\""},
        {"games.folder=/bare", "--set games.folder: expected KEY=VALUE"},
        {"consent.region='mars'", "\"consent.region\""}};
    for (const auto& [assignment, message] : cases) {
        EXPECT_THAT([&] { Launch({assignment}); }, ThrowsMessage<SettingsError>(HasSubstr(message)));
    }
    ReplaceFile(folder.Path() / "home/settings.toml", "\n[games");
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<SettingsError>(HasSubstr("home/settings.toml, line 2")));
}

}  // namespace
}  // namespace tavern
