#pragma once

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
void setPendingVideoReward(int id);
int getPendingVideoReward();
