#version 3.7;
#include "part.inc"
#declare A = array[2] { 1, 2 }
#macro M(P, R) sphere { P, R } #end
#for (I, 0, 3)
  #switch (I) #case (0) M(x * I, A[0]) #break #range (1, 2) box { -I, I rotate y * I * 10 } #els
#declare K = 0; #while (K
#end
#declare K = 0; #while (K < 2) object { Part translate K * z } #declare se cone { 0, 1, y, 0 # #end
#end
#declare K = 0; #while (K < 2) object { Part
#end
#declare K = 0; #while (K < 2) object { Part translaterix <1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0> }
bicubic_patch { type 1 <0,0,0>,<1,0,0>,<2,0,0>,<3,0,0>,<0,1,0>,<1,1,0>,<2,1,0>,<3,1,0>,<0,2,0>,<1,2,0><02,2,,>,<3,2,0>,<0,3,0>,<1,3,0>,<2,3,0>,<3,3,0> }
light_source { <1, 2, 3> color rgb 0 }
