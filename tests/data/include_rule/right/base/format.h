#pragma once
void Format();
