// For PassthoughEffect: the picture is pulled toward _DistortCenter and stirred by the noise.
@name Effects/PassThough
@property texture _NoiseTex
@property float _DistortFactor
@property float _DistortStrength 1
@property vec4 _DistortCenter 0.5 0.5

@pass replace
vec4 Shade() {
  vec2 outward = v_uv - _DistortCenter.xy;
  vec2 noise = texture(_NoiseTex, v_uv).rg - 0.5;
  vec2 shift = (outward * (1.0 - length(outward)) * 2.0 + noise * length(outward) * _DistortStrength) * _DistortFactor;
  vec4 color = vec4(0.0);
  for (int i = 0; i < 4; ++i) color += texture(_MainTex, v_uv - shift * (1.0 - 0.06 * float(i)));
  return color / 4.0;
}
