/*
 * Holds fixed ad settings as static values, beside a single instance made on first use and
 * retained from then on.
 */
#include "game/promo/AdData.h"

bool AdData::adsEnabled = true;
bool AdData::isReady = true;
int AdData::iterative = 2;
int AdData::showAdId = 3;
int AdData::iterativeOwn = 2;
int AdData::ownShowAdId = 5;
int AdData::adDelayHours = 1;

AdData* AdData::getInstance() {
    static AdData* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<AdData>();
        instance->retain();
    }
    return instance;
}
