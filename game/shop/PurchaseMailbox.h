#pragma once

// What the host reports (purchases, offer-wall coins, videos, the big-promotion request),
// held for the main thread's poll. The host may report from any of its threads, so every
// value here is an atomic; the reports that must survive an exit before delivery are also
// written to the key-value store at once.

// Start-up: restores the purchase and the offer-wall coins reported before the last exit.
void loadPendingPurchases();

// The reports, with the same effects as the host's callbacks.
void notifyItemBought(int item);
void notifyOfferwallGotCoins(int coins);
void notifyShowOurBigAd(int unused);
void notifyVideoWatched();
void notifyVideoStatus(int status);
void notifyOfferwallStatus(int status);

// -1 when nothing is pending.
int getPendingBoughtItem();
int getPendingOfferwallCoins();
void clearPendingBoughtItem();
void clearPendingOfferwallCoins();
bool isBigAdRequested();
void clearBigAdRequest();
bool isVideoReportedReady();
bool isOfferwallReportedReady();
bool isVideoReportedWatched();
// The reward a rewarded video was asked for (its statistic is sent when it is consumed).
void setPendingVideoReward(int rewardId);
// Clears the watched report; a pending reward sends "video_rewarded_<id>" and is cleared.
void consumeVideoWatched();
