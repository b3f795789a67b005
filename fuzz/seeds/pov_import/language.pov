#version 3.7;
#include "part.inc"
#declare A = array[2] { 1, 2 }
#macro M(P, R) sphere { P, R } #end
#for (I, 0, 3)
  #switch (I) #case (0) M(x * I, A[0]) #break #range (1, 2) box { -I, I rotate y * I * 10 } #else cone { 0, 1, y, 0 } #end
#end
#declare K = 0; #while (K < 2) object { Part translate K * z } #declare K = K + 1; #end
mesh2 { vertex_vectors { 3, 0, x, y } face_indices { 1, <0, 1, 2> } matrix <1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0> }
bicubic_patch { type 1 <0,0,0>,<1,0,0>,<2,0,0>,<3,0,0>,<0,1,0>,<1,1,0>,<2,1,0>,<3,1,0>,<0,2,0>,<1,2,0>,<2,2,0>,<3,2,0>,<0,3,0>,<1,3,0>,<2,3,0>,<3,3,0> }
light_source { <1, 2, 3> color rgb <1, .5, 0> }
camera { location <0, 2, -5> look_at 0 }
