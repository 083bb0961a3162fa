#pragma once
// The animation wait: shows pending drawing, then waits. Tests scale the waits to 0 and
// read how many were asked for and how long they would have been.
struct PauseStats {
    long long Count = 0;
    long long TotalMs = 0;
};

void Pause(int ms);
void SetPauseScale(double scale);  // 1 = real time, 0 = no waiting
PauseStats GetPauseStats();
void ResetPauseStats();
