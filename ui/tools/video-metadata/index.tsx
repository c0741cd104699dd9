import { VideoMetadataCleaner } from './VideoMetadataCleaner';

export default VideoMetadataCleaner;
