#pragma once

namespace tavern {

// A reward offer: a component that asks SDKManager::CallRewardAD for its reward and is called back to pay it.
class IRewardAD {
public:
    virtual void StartReward() = 0;

protected:
    ~IRewardAD() = default;
};

}  // namespace tavern
