// For WaterWaveEffect: a band of ripples at the distance _curWaveDis from _startPos, in screen heights.
@name Effects/WaterWave
@property float _distanceFactor 60
@property float _timeFactor -30
@property float _totalFactor 1
@property float _waveWidth
@property float _curWaveDis
@property vec4 _startPos 0.5 0.5

@pass replace
vec4 Shade() {
  vec2 toHeights = vec2(u_texelSize.y / u_texelSize.x, 1.0);
  vec2 outward = (v_uv - _startPos.xy) * toHeights;
  float reach = max(length(outward), 0.0001);
  float band = max(_waveWidth - abs(reach - _curWaveDis), 0.0);
  float slope = sin(reach * _distanceFactor + u_time * _timeFactor) * band * _totalFactor;
  vec4 color = texture(_MainTex, v_uv + outward / reach / toHeights * slope * 0.06);
  return vec4(color.rgb * (1.0 + slope * 0.5), color.a);
}
