#pragma once

// What the host reports (purchases, offer-wall coins, videos, the big-promotion request, the
// exit command), held for the main thread's poll. The host may report from any of its threads,
// so every value here is an atomic; purchases and offer-wall coins are also written to the
// key-value store at once, so that an exit before delivery loses nothing. Reports add up: two
// purchases before one poll are two deliveries, two offer-wall grants one sum.

// Start-up: replaces what memory holds with the purchases and offer-wall coins stored before
// the last exit.
void loadPendingPurchases();
// Forgets what memory holds, as a new process starts with (tests).
void resetMailbox();

// The reports, with the same effects as the host's callbacks. A product id outside 1 to 34
// and offer-wall coins below 1 are ignored with a log line.
void notifyItemBought(int item);
void notifyOfferwallGotCoins(int coins);
void notifyShowOurBigAd(int unused);
void notifyVideoWatched();
void notifyVideoStatus(int status);
void notifyOfferwallStatus(int status);
void requestHostExit();

// Main thread. Purchases of one product not yet delivered.
int pendingBoughtCount(int item);
bool hasPendingBoughtItems();
// One purchase of the product has been delivered: one fewer pending, stored at once.
void markBoughtItemDelivered(int item);
// The lowest product with a purchase pending, or -1.
int getPendingBoughtItem();
// Drops every pending purchase, from memory and from the store.
void clearPendingBoughtItem();

// Offer-wall coins not yet delivered, or -1.
int getPendingOfferwallCoins();
// That many of the pending coins have been delivered; reports that came meanwhile stay.
void markOfferwallCoinsDelivered(int coins);
void clearPendingOfferwallCoins();

bool isBigAdRequested();
void clearBigAdRequest();
bool isVideoReportedReady();
bool isOfferwallReportedReady();
bool isVideoReportedWatched();
void clearVideoWatched();
bool isHostExitRequested();

// The rewarded-video and offer-wall state that every screen's video buttons ask about. A
// screen that sends message 8 names its feature with setPendingVideoReward; the watched video
// comes back through the mailbox and the requester's own tick grants the reward.
// A video can be shown: ads are allowed and the host reported one ready.
bool isVideoReady();
bool isOfferwallReady();
// The host reported a watched video that no screen has taken yet.
bool isVideoWatched();
// Takes the watched video: sends "video_rewarded_<id>" for the pending feature, if any.
void consumeVideoWatched();
// The feature (reward id) that asked for the video now playing; main thread only.
void setPendingVideoReward(int rewardId);
int getPendingVideoReward();
