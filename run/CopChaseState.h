#pragma once
// The police chase's state; a capture chase runs as NormalChase.
enum class CopChaseState : int {
    NotStarted = 0,
    NormalChase = 1,
    SportsChase = 2,
    Busted = 3,
};
