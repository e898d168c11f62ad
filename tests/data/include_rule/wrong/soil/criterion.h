#pragma once
void Criterion();
