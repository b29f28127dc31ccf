#pragma once

namespace eng {
class Node;
}

// How the map and the level scene take the shared promotion singletons into themselves and
// show the settings promotion beside their settings panel.
namespace promo {

// The big promotion: detached, added at z 1001, hidden, closed and without its exit buttons.
void adoptBigAd(eng::Node* host);
// The more-games panel: detached (keeping its actions), reset, its tick restarted, at z 1000.
void adoptMoresAd(eng::Node* host);
// The settings promotion: detached, reset and put into the settings panel at z 9.
void adoptSettingAd();
// With the settings panel: shown when ads may show and it is ready, else the host is asked to
// show its own (22) or take it away (23).
void showSettingAd();
void hideSettingAd();

}  // namespace promo
