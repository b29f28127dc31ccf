#pragma once

// A rewarded video as the screens of a level ask for one: whether one can be shown, the
// request, and the host's report that it was watched. The screen that asked remembers what
// for, and pays out only for its own request.
namespace VideoOffer {

// A video is ready and ads may be shown.
bool isAvailable();
// Remembers the reward id for the statistic and asks the host to show the video.
void request(int rewardId);
bool isWatched();
// Clears the report; sends "video_rewarded_<id>" for the pending reward id, if any.
void consumeWatched();

}  // namespace VideoOffer
