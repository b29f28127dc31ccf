#pragma once

class UserData {
public:
    static UserData* getInstance();

    int getLevelId();
    int getDailyLevelId();
    int getScore() const { return score_; }
    void setScore(int score);

private:
    int score_ = 0;
};
